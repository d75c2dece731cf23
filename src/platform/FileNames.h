#pragma once
// File names made from texts the player typed (a company name): the name a
// save dialog suggests must stay a name in the folder the dialog shows.

#include <QString>

namespace platform {

// text with every "/" and every control character (line ends, tabs, NUL)
// replaced by "-". Nothing else changes: blanks stay, an empty text stays
// empty.
QString fileNameFrom(const QString& text);

}  // namespace platform
