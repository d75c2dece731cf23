#include "shell/WindowPlacement.h"

#include <QWidget>

#include "model/Globals.h"
#include "platform/Numbers.h"

QWidget* OfficeWidgetIfAny() {
  try {
    return dynamic_cast<QWidget*>(&Globals::GetOfficeWindow());
  } catch (...) {
    return nullptr;
  }
}

qint64 LeftCentredOverOffice(qint64 width) {
  const OfficeServices& office = Globals::GetOfficeWindow();
  const double left =
      (static_cast<double>(office.Width()) - static_cast<double>(width)) / 2.0 + static_cast<double>(office.Left());
  return platform::truncToInteger(left);
}

void CentreOverOffice(QWidget* window) {
  if (!window) return;
  const qint64 left = LeftCentredOverOffice(window->width());
  int top = window->y();
  if (!window->testAttribute(Qt::WA_Moved)) {
    // Placed for the first time: where the desktop has no placement of its
    // own, the window stands in the middle of the office's height too.
    if (const QWidget* office = OfficeWidgetIfAny(); office && office != window)
      top = office->y() + qMax(0, (office->height() - window->height()) / 2);
  }
  window->move(static_cast<int>(qBound(qint64{-100000}, left, qint64{100000})), top);
}
