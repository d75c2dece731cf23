#pragma once
// Plain text from a text the program did not write itself: a company name
// from a saved game, a pasted name, the lines of a business log. What can
// break a line (a line or paragraph separator, a tab, a vertical tab or
// form feed) becomes a blank, so the words beside it stay apart; every other
// control character, every control that sets the direction of text (a
// right-to-left override shows "Co LTR" as "oC LTR", and a file name's
// extension backwards) and every half of a character (a lone surrogate, left
// where a text was cut in UTF-16 units) is dropped. Everything else stays as
// it is.
//
// Names are measured and cut in whole characters (Unicode code points): an
// emoji is one character although a QString holds it in two UTF-16 units,
// and a name is never cut between the two. A character made of several code
// points (a letter and its accent, a flag, a family of emoji joined by
// zero-width joiners) may be cut between them; what is left is still text.

#include <QString>
#include <QtGlobal>

namespace platform {

// Whether c is one of the controls that set the direction of the text after
// it: the marks U+061C, U+200E and U+200F, the embeddings and overrides
// U+202A to U+202E and the isolates U+2066 to U+2069.
bool isDirectionControl(char32_t c);

// A single-line text as the game keeps a name: CR, LF, NEL (U+0085), the line
// and paragraph separators (U+2028, U+2029), TAB, VT and FF each become a
// blank; the other control characters (C0, DEL, C1), the direction controls
// and lone surrogates are dropped.
QString plainName(const QString& text);

// A text of lines (the business log) cleaned line by line as plainName
// cleans a name, keeping its line ends: every CR and LF stays where it was.
QString plainLines(const QString& text);

// Whether text shows nothing: every character of it is a blank of any kind
// (the no-break, ideographic, thin and other Unicode spaces, line breaks and
// separators), a control, a format character that draws no sign (zero-width
// spaces and joiners, the word joiner, a byte-order mark, a soft hyphen, the
// direction marks, the tags), a character that fonts leave empty by
// definition (variation selectors, the combining grapheme joiner, the Hangul
// fillers) or the blank Braille cell; an empty text shows nothing too. Half
// a character (a lone surrogate) shows as a mark of its own.
bool showsNothing(const QString& text);

// A name where an empty one has a meaning (the company's, the newspaper's):
// plainName, and a name that shows nothing is empty.
QString plainNameOrEmpty(const QString& text);

// The number of characters in text: a surrogate pair counts once, and so
// does a lone surrogate.
qsizetype characterCount(const QString& text);

// The first count characters of text; never half of a surrogate pair.
QString leftCharacters(const QString& text, qsizetype count);

// Brings an edited text back to at most limit characters as a field with a
// length limit does: the characters just before the cursor (the end of what
// was typed, pasted or dropped there) are taken away, whole, until the text
// fits, and the cursor stays where the kept part of the edit ends. A text
// that is still too long (it was over the limit before the edit) is cut at
// its end. A cursor outside the text is brought into it first.
void keepWithinCharacters(QString& text, int& cursor, qsizetype limit);

}  // namespace platform
