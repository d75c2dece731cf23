/*
 * Makes a label act as a link. It restyles itself when made and on hover, claims presses, and
 * turns the release of a claimed press into the MouseUp signal. m_Pressed carries the claim from
 * press to release, and each page hook runs through the platform guard.
 */
#include "browser/frame/LinkClass.h"

#include <QMouseEvent>

#include "platform/Guard.h"
#include "platform/widgets/FormKit.h"

LinkClass::LinkClass(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // Plain text and no text interaction keep the label from reading markup or selecting text under
  // the click.
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setCursor(Qt::PointingHandCursor);
  Event_Open();
}

void LinkClass::Event_Open() {
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  SetTextColour(LinkColour());
}

void LinkClass::Event_MouseEnter() { SetTextColour(HoverColour()); }
void LinkClass::Event_MouseExit() { SetTextColour(LinkColour()); }
bool LinkClass::Event_MouseDown(int, int) { return true; }
void LinkClass::Event_MouseUp(int x, int y) { emit MouseUp(x, y); }

void LinkClass::SetTextColour(const QColor& colour) { platform::setColour(this, QPalette::WindowText, colour); }

void LinkClass::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  m_Pressed = platform::guardValue(false, [&] { return Event_MouseDown(at.x(), at.y()); });
  // Taking the press makes the release come here, wherever it happens.
  event->setAccepted(m_Pressed);
}

void LinkClass::mouseReleaseEvent(QMouseEvent* event) {
  // A release with no claimed press is ignored, so Qt passes it on to the parent widget.
  if (!m_Pressed) {
    event->ignore();
    return;
  }
  // Cleared before the action runs, so each claim is spent by exactly one release.
  m_Pressed = false;
  event->accept();
  const QPoint at = event->position().toPoint();
  platform::guard([&] { Event_MouseUp(at.x(), at.y()); });
}

void LinkClass::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  platform::guard([this] { Event_MouseEnter(); });
}

void LinkClass::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  platform::guard([this] { Event_MouseExit(); });
}
