#pragma once
// File names made from texts the player typed (a company name): the name a
// save dialog suggests must stay a name in the folder the dialog shows.

#include <QString>
#include <QtGlobal>

namespace platform {

// The longest name the game suggests for a file it saves, in bytes of its
// UTF-8 form: the 255 bytes a name may take on the file systems the game runs
// on (NAME_MAX on Linux), less the 7 of the ".XXXXXX" that a complete-or-
// nothing save (QSaveFile) adds to the name for the file it writes first
// when it replaces a file, or on a file system without unnamed files. A
// name of 249 to 255 bytes could be saved once, but not saved over.
inline constexpr qint64 kFileNameBytes = 255 - 7;

// text with every "/" and every control character (line ends, tabs, NUL)
// replaced by "-". Nothing else changes: blanks stay, an empty text stays
// empty.
QString fileNameFrom(const QString& text);

// The name a save dialog suggests for a file of the player's, made of a name
// and a suffix (" Log.txt"): the name as fileNameFrom makes it, with the line
// and paragraph separators made "-" too, every double quote made an
// apostrophe (the file dialog reads text in double quotes as a list of
// names: `Best "Buy" Co Log.txt` saved as "Buy") and the controls that set
// the direction of text dropped (a right-to-left override would show the
// suffix backwards), then without its leading dots and colons (a name that
// began with "." would be a hidden file, and one that began with ":" the
// file dialog takes for a path among the program's own resources), then cut
// at the end, a whole character at a time, so that the whole name takes at
// most kFileNameBytes bytes with the suffix kept whole. A name that leaves
// nothing gives the suffix alone, as an empty name does. The suffix is taken
// as it is; it should not begin with a dot or a colon.
//
// Nothing else is special in the file dialog's name field: typographic
// quotes, "~", "\", "*", "?", ";" and a colon after the first character
// are saved as typed.
QString suggestedFileName(const QString& name, const QString& suffix);

}  // namespace platform
