#pragma once
// One computer on an animated scene (the production floor, the sales centre):
// where it stands and, on the production floor, whether it passed its test.
// The helpers below lay icons out on the scenes' stacked grid and draw them
// into a scene's off-screen picture; a missing picture draws nothing.

#include <vector>

#include <QColor>
#include <QImage>
#include <QtGlobal>

class QPainter;

class IconClass {
 public:
  IconClass(qint64 x, qint64 y) : X(x), Y(y) {}
  IconClass(const QImage& image, qint64 x, qint64 y) : X(x), Y(y), Image(image) {}

  qint64 X = 0;         // left edge in scene pixels
  qint64 Y = 0;         // top edge in scene pixels
  QImage Image;         // a picture of its own; the scenes draw theirs
  bool Passed = false;  // production: the computer passed its test
};

namespace SceneIcons {

// The grid both scenes stand their computers on: 15 columns 40 pixels apart
// from x 35, 6 rows 60 pixels apart from the top row, and up to three layers,
// each 4 pixels further left and layerDown pixels lower than the one beneath.
inline constexpr qint64 kColumns = 15;
inline constexpr qint64 kRows = 6;
inline constexpr qint64 kLayers = 3;
inline constexpr qint64 kPlaces = kColumns * kRows * kLayers;  // 270
inline constexpr qint64 kLayerPlaces = kColumns * kRows;       // 90

// Where each scene's grid stands: the top of its first row, and how much
// lower each layer stands than the one beneath.
struct Grid {
  qint64 firstTop;
  qint64 layerDown;
};
inline constexpr Grid kProductionFloor{34, 8};
inline constexpr Grid kSalesHall{22, 10};

// Appends min(count, 270) icons to icons, in showing order, on the grid. A
// count of 0 or less appends none.
void AppendGridIcons(std::vector<IconClass>& icons, qint64 count, const Grid& grid);

// The scenes' colour under their backdrops, and where a backdrop is missing.
QColor BackgroundColour();

// Copies the rectangle of backdrop at (x, y), as large as sizer, unscaled to
// the same place under painter, wiping what was drawn there. Without a sizer
// nothing is wiped; without a backdrop the patch is filled with fallback.
void WipePatch(QPainter& painter, const QImage& backdrop, const QImage& sizer, qint64 x, qint64 y,
               const QColor& fallback);

// Draws picture at (x, y) at its natural size; a missing picture draws nothing.
void DrawPicture(QPainter& painter, const QImage& picture, qint64 x, qint64 y);

// Draws backdrop scaled into the rectangle (0, 0, width, height) over a fill
// of the background colour; a missing backdrop leaves the colour alone.
void DrawBackdrop(QPainter& painter, const QImage& backdrop, const QColor& background, int width, int height);

}  // namespace SceneIcons
