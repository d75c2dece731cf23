#pragma once
// The window the others stand over: the office, the program's main window.
// The window kit centres windows over it; it reads the office through the
// accessor installed here, which the game installs with its office window
// (tests install a stand-in), so the platform layer knows nothing of the game.

#include <functional>

#include <QtGlobal>

namespace platform {

class OfficeArea {
 public:
  virtual ~OfficeArea() = default;
  // Left edge and width on the screen, for windows centred over it.
  virtual qint64 Left() const = 0;
  virtual qint64 Width() const = 0;
};

// The accessor of the office, which may make it; nullptr: no office.
void InstallOfficeArea(std::function<OfficeArea*()> accessor);

// The office, made by its accessor when it does not exist yet. Throws
// NilObject when there is none.
OfficeArea& GetOfficeArea();

}  // namespace platform
