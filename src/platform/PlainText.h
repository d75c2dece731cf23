#pragma once
// Plain text from a text the program did not write itself: a company name
// from a saved game, a pasted name, the lines of a business log. What can
// break a line (a line or paragraph separator, a tab, a vertical tab or
// form feed) becomes a blank, so the words beside it stay apart; every other
// control character and every control that sets the direction of text (a
// right-to-left override shows "Co LTR" as "oC LTR", and a file name's
// extension backwards) is dropped. Everything else stays as it is.

#include <QString>

namespace platform {

// Whether c is one of the controls that set the direction of the text after
// it: the marks U+061C, U+200E and U+200F, the embeddings and overrides
// U+202A to U+202E and the isolates U+2066 to U+2069.
bool isDirectionControl(char32_t c);

// A single-line text as the game keeps a name: CR, LF, NEL (U+0085), the line
// and paragraph separators (U+2028, U+2029), TAB, VT and FF each become a
// blank; the other control characters (C0, DEL, C1) and the direction
// controls are dropped.
QString plainName(const QString& text);

// A text of lines (the business log) cleaned line by line as plainName
// cleans a name, keeping its line ends: every CR and LF stays where it was.
QString plainLines(const QString& text);

}  // namespace platform
