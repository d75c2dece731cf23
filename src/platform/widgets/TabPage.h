#pragma once
// A page of a tab panel whose controls are placed, like the window's other
// controls, by their rectangles in the window's own coordinates. The page
// keeps each control at that spot of the window whatever room the style
// gives the row of tabs: it moves them again whenever it or the panel's page
// area is moved or resized.
//
//   auto* page = new platform::TabPage(panel, QStringLiteral("Credits"));
//   page->place(new QLabel(text, page), "StaticText1", {40, 80, 200, 20});

#include <utility>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/widgets/FormKit.h"

class QTabWidget;

namespace platform {

class TabPage : public QWidget {
  Q_OBJECT
 public:
  // Adds a new page to panel as its last tab, with that caption.
  TabPage(QTabWidget* panel, const QString& caption);

  // Names control (a child of this page) and keeps it at inWindow, a
  // rectangle in the window's coordinates; returns it.
  template <class W>
  W* place(W* control, const char* name, const Place& inWindow) {
    control->setObjectName(QString::fromLatin1(name));
    keep(control, inWindow);
    return control;
  }

  // The rectangle in the window's coordinates at which control is kept, or
  // an empty one for a control the page does not place.
  QRect placeOf(const QWidget* control) const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void keep(QWidget* control, const Place& inWindow);
  void placeAll();

  std::vector<std::pair<QPointer<QWidget>, QRect>> m_Placed;
  QPointer<QWidget> m_Watched;
};

}  // namespace platform
