/*
 * Records the layout of a surface's controls once and later rescales them from that record, so
 * each resize starts from the original rectangles. InitWin appends a record and hands out its
 * one-based position as the handle. ResizeWindow looks the record up by that handle and applies
 * whole-number percentages to each control's geometry and, if asked, to its recorded text size.
 * resizer() holds the instance shared by the program.
 */
#include "platform/widgets/Resizer.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "platform/Numbers.h"

namespace platform {

namespace {

bool carriesText(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QTabWidget*>(w);
}

// Zero means the font is left alone: only text-bearing controls whose font was set explicitly are
// recorded. A point size is turned into pixels at the widget's vertical DPI, so 9 pt at 96 dpi
// records 12 px.
int recordedTextSize(const QWidget* w) {
  if (!carriesText(w) || !w->testAttribute(Qt::WA_SetFont)) return 0;
  const QFont f = w->font();
  if (f.pixelSize() > 0) return f.pixelSize();
  return static_cast<int>(truncToInteger(f.pointSizeF() * w->logicalDpiY() / 72.0));
}

}  // namespace

int Resizer::Percent(qint64 present, qint64 recorded) {
  if (recorded <= 0) return 100;
  // Example: present 600 and recorded 400 give 150. The product is formed in 64 bits before the
  // truncating division.
  return static_cast<int>(100 * present / recorded);
}

QRect Resizer::Scale(const QRect& r, int px, int py) {
  const qint64 x = qint64{r.x()} * px / 100;
  const qint64 y = qint64{r.y()} * py / 100;
  const qint64 w = qint64{r.width()} * px / 100;
  const qint64 h = qint64{r.height()} * py / 100;
  return QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

int Resizer::ScaleText(int recorded, int px, int py) {
  return static_cast<int>(qint64{recorded} * std::min(px, py) / 100);
}

int Resizer::InitWin(QWidget* surface) {
  Record record;
  record.surface = surface;
  if (surface) {
    record.size = surface->size();
    for (QObject* child : surface->children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (!w || w->isWindow()) continue;
      record.controls.push_back({w, w->geometry(), recordedTextSize(w)});
    }
  }
  m_Records.push_back(std::move(record));
  // Handles count from 1, so 0 never names a record.
  return static_cast<int>(m_Records.size());
}

void Resizer::ResizeWindow(int handle, QWidget* surface, bool scaleText) {
  if (handle < 1 || handle > static_cast<int>(m_Records.size()) || !surface) return;
  const Record& record = m_Records.at(static_cast<size_t>(handle - 1));
  // Nothing changes when a handle is used with another window, or when the recorded surface was
  // destroyed and its QPointer is null.
  if (record.surface != surface) return;
  const int px = Percent(surface->width(), record.size.width());
  const int py = Percent(surface->height(), record.size.height());
  for (const Control& c : record.controls) {
    if (!c.widget) continue;
    c.widget->setGeometry(Scale(c.rect, px, py));
    if (scaleText && c.textSize > 0) {
      const int size = ScaleText(c.textSize, px, py);
      if (size > 0 && c.widget->font().pixelSize() != size) {
        QFont f = c.widget->font();
        f.setPixelSize(size);
        c.widget->setFont(f);
      }
    }
  }
}

Resizer& resizer() {
  static Resizer instance;
  return instance;
}

}  // namespace platform
