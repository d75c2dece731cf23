#pragma once
// Our window resizer: records the geometry of a window's surface and of every
// control on it, and later sets each control from its recorded rectangle in
// proportion to the surface's present size. Controls are always set from the
// record, never from their present geometry, so repeated resizing does not
// accumulate rounding.

#include <vector>

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {

class Resizer {
 public:
  // Records the surface's size and, in creation order, each direct child
  // control's rectangle and, for text-bearing controls with a font of their
  // own, its pixel size. Returns the handle to pass to ResizeWindow.
  int InitWin(QWidget* surface);

  // Sets every recorded control from its record, scaled by the whole
  // percentages between the surface's present and recorded size. With
  // scaleText, text sizes scale by the smaller percentage. An unknown handle
  // or a surface other than the recorded one changes nothing.
  void ResizeWindow(int handle, QWidget* surface, bool scaleText);

  // trunc(100 x present / recorded); 100 when nothing was recorded.
  static int Percent(qint64 present, qint64 recorded);
  // A recorded rectangle at the percentages px and py, each product formed
  // before its division, truncated toward zero.
  static QRect Scale(const QRect& recorded, int px, int py);
  // A recorded text size at min(px, py) percent.
  static int ScaleText(int recorded, int px, int py);

 private:
  struct Control {
    QPointer<QWidget> widget;
    QRect rect;
    int textSize = 0;  // pixels; 0 for the default font, which is left alone
  };
  struct Record {
    QPointer<QWidget> surface;
    QSize size;
    std::vector<Control> controls;
  };
  std::vector<Record> m_Records;
};

// The program's one resizer.
Resizer& resizer();

}  // namespace platform
