#pragma once
// The part of the main screen that windows may use: the whole screen less the
// desktop's panels and docks. Tests fix it with setAvailableScreenArea.

#include <optional>

#include <QRect>

namespace platform {

// The available area of the main screen in logical pixels; a fixed 1024 x 768
// at the origin when there is no screen at all.
QRect availableScreenArea();

// Fixes the available area (tests); std::nullopt goes back to the real screen.
void setAvailableScreenArea(std::optional<QRect> area);

}  // namespace platform
