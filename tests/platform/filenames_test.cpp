// Suggested file names made from a company name.

#include <gtest/gtest.h>

#include "platform/FileNames.h"

// Only '/' and control characters such as tab, newline, return and NUL change, each into one dash.
// Backslash, colon, '*', '?' and non-ASCII letters stay. "../../etc/passwd" becomes
// "..-..-etc-passwd", and empty or blank text comes back as it is.
TEST(FileNameFrom, SlashesAndControlCharactersBecomeDashesOnly) {
  const struct {
    QString text, name;
  } rows[] = {
      {"Revov Adiduvira", "Revov Adiduvira"},
      {"", ""},
      {" ", " "},
      {"A/B", "A-B"},
      {"../../etc/passwd", "..-..-etc-passwd"},
      {"Tab\tLine\nReturn\rNul" + QString(QChar(0)) + "Del\x7f", "Tab-Line-Return-Nul-Del-"},
      {QString::fromUtf8("Café \\ Ünïcode: *?"), QString::fromUtf8("Café \\ Ünïcode: *?")},
  };
  // Streams the input text so a failing row can be identified.
  for (const auto& r : rows) EXPECT_EQ(platform::fileNameFrom(r.text), r.name) << r.text.toStdString();
}

// A suggested name is one the file system takes: not hidden, within the
// longest name it holds, cut a whole character at a time, the suffix whole.
TEST(SuggestedFileName, IsNeverHiddenNorTooLongAndKeepsItsSuffix) {
  // The suffix is all ASCII, so its size in UTF-16 units equals its UTF-8 bytes; that is why room
  // can subtract it from a byte limit.
  const QString suffix = QStringLiteral(" Log.txt");
  const qint64 room = platform::kFileNameBytes - suffix.size();  // 240 bytes for the name
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");       // one character, two UTF-16 units, four bytes
  // Too long a name is cut to room bytes before the suffix, whole characters only: room / 2 = 120
  // two-byte letters, room / 3 = 80 three-byte ones. With room - 1 letters, the four-byte smile no
  // longer fits and is dropped; with room - 4 it fits exactly and the trailing b goes. Leading
  // dots and colons are removed, unless a blank comes before them.
  const struct {
    const char* name;
    QString text, suggested;
  } rows[] = {
      {"a plain name", "Revov Adiduvira", "Revov Adiduvira Log.txt"},
      {"no name", "", " Log.txt"},
      {"a dot first", ".hidden", "hidden Log.txt"},
      {"dots first", "...Dots.Co.", "Dots.Co. Log.txt"},
      {"dots only", "...", " Log.txt"},
      {"a blank before the dot", " .Blank", " .Blank Log.txt"},
      {"a path", "../Up\tHigh", "-Up-High Log.txt"},
      {"a right-to-left override", QString::fromUtf8("\xE2\x80\xAE" "Co LTR"), "Co LTR Log.txt"},
      {"direction marks and isolates", QString::fromUtf8("\xE2\x80\x8F" "A\xE2\x81\xA6" "B\xE2\x81\xA9"), "AB Log.txt"},
      {"a dot behind a direction mark", QString::fromUtf8("\xE2\x80\x8E.profile"), "profile Log.txt"},
      {"line and paragraph separators", QString::fromUtf8("Two\xE2\x80\xA8Lines\xE2\x80\xA9" "Co"), "Two-Lines-Co Log.txt"},
      {"a lone surrogate", QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B"), QString::fromUtf8("A\uFFFDB Log.txt")},
      {"255 letters", QString(255, u'a'), QString(room, u'a') + suffix},
      {"240 letters", QString(room, u'a'), QString(room, u'a') + suffix},
      {"255 two-byte letters", QString(255, u'\u00E9'), QString(room / 2, u'\u00E9') + suffix},
      {"100 euro signs", QString(100, u'\u20AC'), QString(room / 3, u'\u20AC') + suffix},
      {"100 faces", smile.repeated(100), smile.repeated(room / 4) + suffix},
      {"a face across the limit", QString(room - 1, u'a') + smile, QString(room - 1, u'a') + suffix},
      {"a face at the limit", QString(room - 4, u'a') + smile + QStringLiteral("b"),
       QString(room - 4, u'a') + smile + suffix},
      {"dots and then too long", QStringLiteral("..") + QString(300, u'a'), QString(room, u'a') + suffix},
      // The file dialog reads double quotes as a list of names and a colon
      // first as a path among the program's resources.
      {"a name in double quotes", "Best \"Buy\" Co", "Best 'Buy' Co Log.txt"},
      {"one double quote", "Joe\"s Co", "Joe's Co Log.txt"},
      {"double quotes only", "\"\"", "'' Log.txt"},
      {"a double quote first", "\"Ace\" Co", "'Ace' Co Log.txt"},
      {"a double quote at the limit", QString(room - 1, u'a') + QStringLiteral("\"b"),
       QString(room - 1, u'a') + QStringLiteral("'") + suffix},
      {"typographic quotes stay", QString::fromUtf8("Best \u201CBuy\u201D \u201EGut\u201C Co"),
       QString::fromUtf8("Best \u201CBuy\u201D \u201EGut\u201C Co Log.txt")},
      {"a colon first", ":Co", "Co Log.txt"},
      {"colons and dots first", ".:.::Co", "Co Log.txt"},
      {"a colon only", ":", " Log.txt"},
      {"a colon within", "Co: Ltd", "Co: Ltd Log.txt"},
      {"a blank before the colon", " :Co", " :Co Log.txt"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const QString suggested = platform::suggestedFileName(r.text, suffix);
    EXPECT_EQ(suggested, r.suggested);
    // Besides the exact match, every row must keep within the byte limit, not start with a dot,
    // end in the whole suffix and be valid UTF-16. That last check is why the lone surrogate comes
    // back replaced.
    EXPECT_LE(suggested.toUtf8().size(), platform::kFileNameBytes);
    EXPECT_FALSE(suggested.startsWith(u'.'));
    EXPECT_TRUE(suggested.endsWith(suffix));
    EXPECT_TRUE(suggested.isValidUtf16());
  }
}
