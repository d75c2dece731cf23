// The masked order field: which typed characters its masks let in, and how
// control keys reach its handler.

#include <gtest/gtest.h>

#include <QTest>

#include "office/MaskedField.h"

namespace {

// Exists only to lift the protected static matches into public use, so masks can be tested without
// typing.
class ProbeField : public MaskedField {
 public:
  using MaskedField::matches;
};

TEST(MaskedFieldMatch, TextFitsTheBeginningOfAMask) {
  struct Case { const char* text; const char* mask; bool fits; };
  // The cases show the mask rules: "#" takes a digit, "A" and "a" take an ASCII letter of either
  // case ("é" is refused), "." takes any character, "\\" makes the next character literal, and any
  // other character matches itself ignoring case; the text may be shorter than the mask but never
  // longer.
  const Case cases[] = {
      {"", "###", true},            // the empty text fits every mask
      {"", "", true},
      {"1", "", false},             // an empty mask fits no character
      {"12", "###", true},          // need not fill the mask
      {"1234", "###", false},       // longer than the mask
      {"#", "#", true},             // a typed "#" equals the mask character
      {"a", "#", false},
      {"a", "A", true}, {"Z", "a", true}, {"5", "A", false}, {"é", "A", false},
      {"x", "X", true}, {"X", "x", true}, {"y", "x", false},  // literals ignore case
      {"?", ".", true}, {" ", ".", true},
      {"123-", "###-####", true}, {"1234", "###-####", false},
      {"#", "\\#", true}, {"1", "\\#", false},  // an escaped "#" is only itself
      {"a", "\\a", true}, {"A", "\\a", true}, {"b", "\\a", false},
      {"1", "#\\", true}, {"1x", "#\\", false},  // a backslash at the end takes nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProbeField::matches(QString::fromUtf8(c.text), QString::fromUtf8(c.mask)), c.fits)
        << '"' << c.text << "\" against \"" << c.mask << '"';
}

// One typing scenario: the masks to install, the starting text, where the caret goes, the
// keystrokes and the text expected afterwards.
struct Typing {
  const char* name;
  QStringList masks;
  QString start;
  // -1 puts the caret at the end of the starting text.
  int cursor;  // -1: at the end
  std::function<void(QWidget*)> keys;
  QString expected;
};


TEST(MaskedFieldTyping, OnlyCharactersThatKeepTheTextFittingGetIn) {
  const QStringList nine{QStringLiteral("#########")};
  // With two masks the text only has to fit one of them, so the first character decides between
  // digits and letters for the rest.
  const QStringList digitsOrLetters{QStringLiteral("###"), QStringLiteral("AAA")};
  const QStringList phone{QStringLiteral("###-####")};
  auto keys = [](const char* text) { return [text](QWidget* w) { QTest::keyClicks(w, QString::fromUtf8(text)); }; };
  auto key = [](Qt::Key k) { return [k](QWidget* w) { QTest::keyClick(w, k); }; };
  // The caret case shows the checked candidate is the text plus the key wherever the caret is,
  // while the key itself is still inserted at the caret; "3" typed at position 0 after "12" gives
  // "312".
  const Typing cases[] = {
      {"digits", nine, "", -1, keys("123"), "123"},
      {"a tenth digit", nine, "", -1, keys("1234567890"), "123456789"},
      {"letters, blank, hyphen, full stop", nine, "12", -1, keys("a -."), "12"},
      {"a typed hash", nine, "1", -1, keys("#"), "1#"},
      {"forward delete is filtered", nine, "12", 0, key(Qt::Key_Delete), "12"},
      {"candidate is the text plus the key, wherever the caret", nine, "12", 0, keys("3"), "312"},
      {"digit first, then a letter", digitsOrLetters, "", -1, keys("1a"), "1"},
      {"letter first, then letters", digitsOrLetters, "", -1, keys("ab1c"), "abc"},
      {"literal hyphen has to be typed", phone, "", -1, keys("1234"), "123"},
      {"hyphen in its place", phone, "", -1, keys("123-45"), "123-45"},
      {"keypad digits", nine, "", -1, [](QWidget* w) { QTest::keyClick(w, Qt::Key_7, Qt::KeypadModifier); }, "7"},
  };
  for (const Typing& c : cases) {
    MaskedField field;
    for (const QString& m : c.masks) field.setMask(m);
    field.setText(c.start);
    // The caret is placed after setText, which would otherwise leave it at the end.
    field.setCursorPosition(c.cursor < 0 ? static_cast<int>(c.start.size()) : c.cursor);
    c.keys(&field);
    EXPECT_EQ(field.text(), c.expected) << c.name;
  }
}

// Even with everything selected, the candidate is the whole text plus the key; 10 characters
// overflow the nine-digit mask, so the key is dropped instead of replacing the selection.
TEST(MaskedFieldTyping, AFullFieldWithEverythingSelectedStillDropsADigit) {
  MaskedField field;
  field.setMask(QStringLiteral("#########"));
  field.setText(QStringLiteral("123456789"));
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_5);
  EXPECT_EQ(field.text(), QStringLiteral("123456789"));
}

// setText bypasses the masks, so "abc" stands, but no key can be added while the text fits no
// mask; Backspace is not filtered and shortens it until "1" fits.
TEST(MaskedFieldTyping, TextSetInCodeIsNotTestedButBlocksKeysUntilShortened) {
  MaskedField field;
  field.setMask(QStringLiteral("###"));
  field.setText(QStringLiteral("abc"));
  QTest::keyClick(&field, Qt::Key_1);
  EXPECT_EQ(field.text(), QStringLiteral("abc"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClick(&field, Qt::Key_1);
  EXPECT_EQ(field.text(), QStringLiteral("1"));
}

TEST(MaskedFieldKeys, ControlKeysGoToTheHandlerWithTheirCodes) {
  struct Case { Qt::Key key; Qt::KeyboardModifiers modifiers; int code; };
  // Control keys reach the handler as a one-character string with these codes: keypad Enter 3,
  // Backspace 8, Tab 9, Return 13, Escape 27 and the arrows 28 to 31.
  const Case cases[] = {
      {Qt::Key_Enter, Qt::KeypadModifier, 3}, {Qt::Key_Backspace, {}, 8}, {Qt::Key_Return, {}, 13},
      {Qt::Key_Escape, {}, 27}, {Qt::Key_Left, {}, 28}, {Qt::Key_Right, {}, 29},
      {Qt::Key_Up, {}, 30}, {Qt::Key_Down, {}, 31}, {Qt::Key_Tab, {}, 9},
  };
  for (const Case& c : cases) {
    MaskedField field;
    field.setMask(QStringLiteral("#########"));
    QList<int> heard;
    // Returning false lets the field go on handling the key as usual.
    field.keyDown = [&](MaskedField&, const QString& key) {
      heard << key.at(0).unicode();
      return false;
    };
    QTest::keyClick(&field, c.key, c.modifiers);
    EXPECT_EQ(heard, QList<int>{c.code}) << "key " << c.key;
  }
}

TEST(MaskedFieldKeys, TheHandlerDecidesControlKeysButNotFilteredOnes) {
  MaskedField field;
  field.setMask(QStringLiteral("#########"));
  field.setText(QStringLiteral("12"));
  field.keyDown = [](MaskedField&, const QString&) { return true; };
  // A true answer consumes a control key; printable keys are decided by the masks alone, whatever
  // the handler returns.
  QTest::keyClick(&field, Qt::Key_Backspace);  // consumed by the handler
  EXPECT_EQ(field.text(), QStringLiteral("12"));
  QTest::keyClick(&field, Qt::Key_3);  // the mask takes it whatever the handler says
  EXPECT_EQ(field.text(), QStringLiteral("123"));
  QTest::keyClick(&field, Qt::Key_A);
  EXPECT_EQ(field.text(), QStringLiteral("123"));

  field.keyDown = [](MaskedField&, const QString&) { return false; };
  QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), QStringLiteral("12"));
}

TEST(MaskedFieldKeys, WithoutMasksEveryKeyGoesToTheHandlerAndTheFieldIsPlain) {
  MaskedField field;
  QString heard;
  field.keyDown = [&](MaskedField&, const QString& key) {
    heard += key;
    return false;
  };
  QTest::keyClicks(&field, QStringLiteral("a1 -"));
  EXPECT_EQ(field.text(), QStringLiteral("a1 -"));
  EXPECT_EQ(heard, QStringLiteral("a1 -"));
  field.setMask(QStringLiteral("#"));
  // setMask followed by clearMasks returns the field to plain behaviour, so "z" gets in.
  field.clearMasks();
  QTest::keyClicks(&field, QStringLiteral("z"));
  EXPECT_EQ(field.text(), QStringLiteral("a1 -z"));

  // With no keyDown set, keys are handled as if the handler had answered false.
  MaskedField unbound;  // no handler: behaves as if it answered False
  QTest::keyClicks(&unbound, QStringLiteral("ok"));
  QTest::keyClick(&unbound, Qt::Key_Backspace);
  EXPECT_EQ(unbound.text(), QStringLiteral("o"));
}

TEST(MaskedFieldKeys, TheHandlerRunsBeforeTheKeyReachesTheText) {
  MaskedField field;
  field.setMask(QStringLiteral("###"));
  QStringList seen;
  field.keyDown = [&](MaskedField& f, const QString&) {
    seen << f.text();
    return false;
  };
  QTest::keyClicks(&field, QStringLiteral("12"));
  // The handler sees the text as it was before the key: empty at the first key, "1" at the second.
  EXPECT_EQ(seen, (QStringList{QString(), QStringLiteral("1")}));
  // Input methods are disabled on a masked field, so every character arrives as a key event that
  // the handler and the masks see.
  EXPECT_FALSE(field.testAttribute(Qt::WA_InputMethodEnabled));
}

}  // namespace
