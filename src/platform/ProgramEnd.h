#pragma once
// The one way the program ends: the event loop stops and main returns.
// The office's close and the Quit command both end here.

#include <functional>

namespace platform {

// Ends the program (or runs the recorder a test put in its place).
void endProgram();

// Puts end in place of the real end (tests); an empty function restores it.
void setProgramEnd(std::function<void()> end);

// The status the program ends with: 0 unless a quit asked for another (a
// fault that ends the program ends it with 1).
int exitStatus();
void setExitStatus(int status);

}  // namespace platform
