// Names as the game keeps them: one plain line, measured and cut in whole
// characters, and empty when what is left shows nothing.

#include <gtest/gtest.h>

#include "platform/PlainText.h"

namespace {

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character in two UTF-16 units
const QChar kHigh = kSmile.at(0);                              // its first half alone
const QChar kLow = kSmile.at(1);                               // its second half alone

QString smiles(qsizetype n) { return kSmile.repeated(n); }

}  // namespace

TEST(PlainName, HalvesOfACharacterAreDropped) {
  const struct {
    const char* name;
    QString text, kept;
  } rows[] = {
      {"whole characters stay", "Co " + smiles(3), "Co " + smiles(3)},
      {"a first half at the end, as a cut leaves it", smiles(2) + kHigh, smiles(2)},
      {"a second half at the start", kLow + QStringLiteral("Co"), "Co"},
      {"halves the wrong way round", QString(kLow) + kHigh, ""},
      {"two first halves before a whole one", QString(kHigh) + kHigh + kSmile, kSmile},
      {"a tab between characters", kSmile + '\t' + kSmile, kSmile + ' ' + kSmile},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(platform::plainName(r.text), r.kept) << r.name;
    EXPECT_EQ(platform::plainLines(r.text + '\n' + r.text), r.kept + '\n' + r.kept) << r.name;
  }
}

TEST(PlainName, ANameThatShowsNothingIsEmptyWhereEmptyMeansSomething) {
  const struct {
    QString text, kept;
  } rows[] = {
      {"", ""},
      {"   ", ""},
      {"\t \t", ""},
      {QString::fromUtf8("\xC2\xA0\xE3\x80\x80\xE2\x80\xA8"), ""},  // no-break space, ideographic space, line separator
      {QString::fromUtf8("\x1B \xE2\x80\xAE "), ""},                  // an escape and an override are dropped first
      {QStringLiteral("\u3164\u3164"), ""},                            // Hangul fillers
      {QStringLiteral("\u2800\u2800\u2800"), ""},                      // blank Braille cells
      {QStringLiteral("\u200B\u200D\u2060\u00AD\uFE0F"), ""},          // zero-width space and joiner, word joiner, soft hyphen, selector
      {QStringLiteral("\u115F\u1160\uFFA0 "), ""},                      // the other Hangul fillers
      {QString::fromUtf8("\xF3\xA0\x80\x81\xF3\xA0\x81\xA1"), ""},  // tags, beyond the basic plane
      {QStringLiteral("\u2801"), QStringLiteral("\u2801")},              // a Braille cell with a dot shows
      {QStringLiteral("\u200BAcme"), QStringLiteral("\u200BAcme")},      // a name beside them keeps them
      {QStringLiteral("\u0600"), QStringLiteral("\u0600")},              // a format character that draws a sign
      {QString(kHigh), ""},                                             // half a character is dropped first
      {"  Acme  ", "  Acme  "},                                        // a name keeps its blanks
      {QString(" ") + kSmile, QString(" ") + kSmile},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(platform::plainNameOrEmpty(r.text), r.kept) << r.text.toStdString();
    EXPECT_EQ(platform::showsNothing(platform::plainName(r.text)), r.kept.isEmpty()) << r.text.toStdString();
  }
}

TEST(WholeCharacters, CountedAndCutNeverInHalves) {
  const struct {
    const char* name;
    QString text;
    qsizetype count;
    qsizetype cutAt;
    QString cut;
  } rows[] = {
      {"letters", "abcdef", 6, 4, "abcd"},
      {"emoji", smiles(5), 5, 3, smiles(3)},
      {"a pair at the cut", "abc" + smiles(2), 5, 4, "abc" + kSmile},
      {"a cut just before a pair", "abc" + smiles(2), 5, 3, "abc"},
      {"a lone half counts once", QString("ab") + kHigh + "c", 4, 3, QString("ab") + kHigh},
      {"255 emoji", smiles(255), 255, 255, smiles(255)},
      {"256 emoji cut to 255", smiles(256), 256, 255, smiles(255)},
      {"nothing", "", 0, 5, ""},
      {"a cut at nothing", smiles(2), 2, 0, ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(platform::characterCount(r.text), r.count) << r.name;
    EXPECT_EQ(platform::leftCharacters(r.text, r.cutAt), r.cut) << r.name;
  }
}

// What a field with a limit keeps of an edit: the text after the edit and
// the cursor after it, in UTF-16 units as the field counts them.
TEST(WholeCharacters, AnEditOverTheLimitKeepsWhatFitsBeforeTheCursor) {
  const struct {
    const char* name;
    QString edited;
    int cursor;
    qsizetype limit;
    QString kept;
    int keptCursor;
  } rows[] = {
      {"within the limit", smiles(3), 6, 3, smiles(3), 6},
      {"a character typed at the end of a full field", smiles(3) + "x", 7, 3, smiles(3), 6},
      {"an emoji typed at the end of a full field", smiles(4), 8, 3, smiles(3), 6},
      {"an emoji typed in the middle of a full field", "ab" + kSmile + "c", 4, 3, "abc", 2},
      {"a paste at the end keeps its start", "ab" + smiles(5), 12, 4, "ab" + smiles(2), 6},
      {"a paste in the middle keeps the text after it", "a" + smiles(5) + "b", 11, 4, "a" + smiles(2) + "b", 5},
      {"a cursor between the halves of a pair", "ab" + smiles(2), 5, 3, "ab" + kSmile, 4},
      {"a text already too long is cut at its end", smiles(5), 0, 3, smiles(3), 0},
      {"a cursor past the end", "abcd", 99, 3, "abc", 3},
      {"a cursor before the start", "abcd", -4, 3, "abc", 0},
  };
  for (const auto& r : rows) {
    QString text = r.edited;
    int cursor = r.cursor;
    platform::keepWithinCharacters(text, cursor, r.limit);
    EXPECT_EQ(text, r.kept) << r.name;
    EXPECT_EQ(cursor, r.keptCursor) << r.name;
  }
}
