#pragma once
// The screen as windows may use it: the part of the main screen left free by
// the desktop's panels and docks, and the frame (title bar and borders) that
// the window manager puts around a window. Every window that places itself
// asks here, so tests can fix both.

#include <optional>

#include <QMargins>
#include <QRect>

class QWindow;

namespace platform {

// The available area of the main screen in logical pixels; a fixed 1024 x 768
// at the origin when there is no screen at all.
QRect availableScreenArea();

// Fixes the available area (tests); std::nullopt goes back to the real screen.
void setAvailableScreenArea(std::optional<QRect> area);

// The frame around window as the window manager drew it, once it has: empty
// while the window is not shown yet, or where there is no frame at all.
std::optional<QMargins> knownWindowFrame(const QWindow* window);

// The frame a window is to be given: its own when known, else the last frame
// any window was seen with (the desktop frames its windows alike), else none.
QMargins expectedWindowFrame(const QWindow* window);

// Fixes the frame of every window (tests); std::nullopt goes back to the
// real desktop and forgets the frames seen so far.
void setWindowFrame(std::optional<QMargins> frame);

// The top-left corner that keeps a frame of the given size inside area, as
// near to wanted as it can: a frame larger than the area keeps its top-left
// corner (and so its title bar) at the area's top-left.
QPoint keptInside(const QPoint& wanted, const QSize& frame, const QRect& area);

}  // namespace platform
