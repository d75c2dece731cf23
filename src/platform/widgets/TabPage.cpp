#include "platform/widgets/TabPage.h"

#include <QEvent>
#include <QTabWidget>

namespace platform {

TabPage::TabPage(QTabWidget* panel, const QString& caption) : QWidget(nullptr) {
  // The panel makes the page a child of its page area.
  panel->addTab(this, caption);
  m_Watched = parentWidget();
  if (m_Watched) m_Watched->installEventFilter(this);
}

QRect TabPage::placeOf(const QWidget* control) const {
  for (const auto& [widget, rect] : m_Placed)
    if (widget == control) return rect;
  return QRect();
}

void TabPage::keep(QWidget* control, const Place& inWindow) {
  const QRect rect(inWindow.left, inWindow.top, inWindow.width, inWindow.height);
  m_Placed.emplace_back(control, rect);
  // Until the panel has laid out its page area this is only a first guess;
  // placeAll puts it right once the page is in place.
  control->setGeometry(rect.translated(-mapTo(window(), QPoint(0, 0))));
}

void TabPage::placeAll() {
  const QPoint origin = mapTo(window(), QPoint(0, 0));
  for (const auto& [widget, rect] : m_Placed)
    if (widget) widget->setGeometry(rect.translated(-origin));
}

bool TabPage::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      placeAll();
      break;
    case QEvent::ParentChange:
      if (m_Watched) m_Watched->removeEventFilter(this);
      m_Watched = parentWidget();
      if (m_Watched) m_Watched->installEventFilter(this);
      placeAll();
      break;
    default:
      break;
  }
  return handled;
}

bool TabPage::eventFilter(QObject* watched, QEvent* event) {
  // The page area moves inside the panel when the row of tabs changes height.
  if (watched == m_Watched && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) placeAll();
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform
