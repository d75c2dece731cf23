#include "platform/widgets/FormKit.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace platform {

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette pal = widget->palette();
  pal.setColor(role, colour);
  widget->setPalette(pal);
}

void FilledFrame::paintEvent(QPaintEvent* event) {
  {
    QPainter g(this);
    g.fillRect(rect(), palette().color(QPalette::Window));
  }
  QFrame::paintEvent(event);
}

FilledFrame* colourBox(QWidget* parent, const QColor& colour) {
  auto* box = new FilledFrame(parent);
  box->setFrameShape(QFrame::NoFrame);
  setColour(box, QPalette::Window, colour);
  return box;
}

FilledFrame* whiteBox(QWidget* parent) {
  auto* box = colourBox(parent, QColor(0xFF, 0xFF, 0xFF));
  box->setFrameShape(QFrame::Box);
  box->setFrameShadow(QFrame::Plain);
  box->setLineWidth(1);
  setColour(box, QPalette::WindowText, QColor(0x00, 0x00, 0x00));
  return box;
}

QLabel* caption(QWidget* parent, const QString& text, Qt::Alignment across, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(across | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setWordWrap(false);
  setColour(label, QPalette::WindowText, QColor(0x00, 0x00, 0x00));
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
  return label;
}

QLabel* textBlock(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

void makeFixedModal(QDialog* dialog, const QString& title, int width, int height, TitleBar bar) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(title);
  SetTitleBar(dialog, Qt::Dialog, bar);
  dialog->setModal(true);
  dialog->setFixedSize(width, height);
}

}  // namespace platform
