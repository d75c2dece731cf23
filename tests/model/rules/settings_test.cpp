// Rules of the player's settings: the speed rows, the difficulty slider, the
// player's own currency symbol and the sales-tax rate.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/rules/Settings.h"

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

}  // namespace

TEST(SettingsRules, AnimationSpeedsAndTheirRows) {
  struct Case { qint64 row; std::optional<qint64> speed; };
  const Case rows[] = {{0, 1}, {1, 5}, {2, 60}, {3, 200}, {-1, std::nullopt}, {4, std::nullopt}, {kMin, std::nullopt}};
  for (const Case& c : rows) EXPECT_EQ(Rules::AnimationSpeedOfRow(c.row), c.speed) << "row " << c.row;

  // The defaults' speed of 2 has no row, nor has any speed read from a
  // hand-made file that is not one of the four.
  const Case speeds[] = {{0, 1}, {1, 5}, {2, 60}, {3, 200}};
  for (const Case& c : speeds) EXPECT_EQ(Rules::AnimationRowOfSpeed(*c.speed), c.row) << "speed " << *c.speed;
  for (const qint64 speed : {qint64(2), qint64(0), qint64(59), qint64(1000), kMax})
    EXPECT_EQ(Rules::AnimationRowOfSpeed(speed), std::nullopt) << "speed " << speed;
}

TEST(SettingsRules, DifficultyStoresTwoThousandLessThePosition) {
  struct Case { qint64 position, price; };
  const Case cases[] = {{750, 1250}, {1000, 1000}, {1200, 800}, {751, 1249}};
  for (const Case& c : cases) {
    EXPECT_EQ(Rules::PricePointOfPosition(c.position), c.price) << c.position;
    EXPECT_EQ(Rules::PositionOfPricePoint(c.price), c.position) << c.price;
  }
}

// A price outside what the slider can store (only a hand-edited file holds
// one) puts the slider at the nearer end.
TEST(SettingsRules, APriceTheSliderCannotStoreStandsAtTheNearerEnd) {
  struct Case { qint64 price, position; };
  const Case cases[] = {{1251, 750}, {99999, 750}, {kMax, 750}, {799, 1200}, {750, 1200}, {kMin, 1200}, {-5, 1200}};
  for (const Case& c : cases) EXPECT_EQ(Rules::PositionOfPricePoint(c.price), c.position) << c.price;
}

TEST(SettingsRules, OwnCurrencySymbolIsStoredOnlyUnderOther) {
  struct Case {
    qint64 code; const char* stored; const char* typed;
    qint64 codeAfter; const char* storedAfter;
  };
  const Case cases[] = {
      {3, "R", "", 0, "$"},        // nothing typed: dollars
      {3, "R", "kr", 3, "kr"},
      {3, "R", " R ", 3, " R "},   // not trimmed
      {3, "", " ", 3, " "},        // a blank is a symbol
      {0, "R", "", 0, "R"},        // the other codes keep the stored symbol
      {1, "R", "kr", 1, "R"},
      {2, "", "kr", 2, ""},
  };
  for (const Case& c : cases) {
    Globals::ccurrency = c.code;
    Globals::currencysymbol = QString::fromUtf8(c.stored);
    Rules::StoreCurrencySymbol(QString::fromUtf8(c.typed));
    EXPECT_EQ(Globals::ccurrency, c.codeAfter) << c.code << " '" << c.typed << "'";
    EXPECT_EQ(Globals::currencysymbol, QString::fromUtf8(c.storedAfter)) << c.code << " '" << c.typed << "'";
  }
}

TEST(SettingsRules, TaxRateReadsTheLeadingNumberAndShowsInShortestForm) {
  struct Case { const char* typed; float rate; const char* shown; };
  const Case cases[] = {
      {"10", 10.0f, "10"},     {"17.5", 17.5f, "17.5"}, {"12.3", 12.3f, "12.3"}, {"abc", 0.0f, "0"},
      {"", 0.0f, "0"},         {"7%", 7.0f, "7"},       {"-100", -100.0f, "-100"}, {"1e3", 1000.0f, "1000"},
      {" 8.", 8.0f, "8"},      {".5", 0.5f, "0.5"},     {"0.01", 0.01f, "0.01"},   {"nan", 0.0f, "0"},
      {"1,5", 15.0f, "15"},    {"17,5", 175.0f, "175"},
      // Four characters hold 9999 as digits, and -999.
      {"1e9", 9999.0f, "9999"}, {"-1e9", -999.0f, "-999"}, {"9999", 9999.0f, "9999"},
  };
  for (const Case& c : cases) {
    const float rate = Rules::TaxRateOfText(QString::fromUtf8(c.typed));
    EXPECT_EQ(rate, c.rate) << c.typed;
    EXPECT_EQ(Rules::TaxRateText(rate), QString::fromUtf8(c.shown)) << c.typed;
    // What is shown reads back as the same rate.
    EXPECT_EQ(Rules::TaxRateOfText(Rules::TaxRateText(rate)), rate) << c.typed;
  }
  EXPECT_EQ(Rules::TaxRateText(std::numeric_limits<float>::infinity()), "0");
  EXPECT_EQ(Rules::TaxRateText(std::nanf("")), "0");
}

// The name goes into saved games: a new one is a change to save, the same
// one is none. A name pasted with a tab, a line separator or a control that
// turns text backwards is kept as one plain line that reads left to right.
TEST(SettingsRules, ANewCompanyNameIsAChangeToSave) {
  struct Case { const char* before; const char* typed; const char* kept; bool unsaved; };
  const Case cases[] = {{"Nimbus", "Nimbus", "Nimbus", false},
                        {"Nimbus", "Orbit", "Orbit", true},
                        {"Nimbus", "", "", true},
                        {"", "", "", false},
                        {"Nimbus", "Tab\tCo", "Tab Co", true},
                        {"Nimbus", "Two\xE2\x80\xA8Lines\xE2\x80\xA9" "Co", "Two Lines Co", true},
                        {"Nimbus", "RTL \xE2\x80\xAE" "Co\xE2\x81\xA9", "RTL Co", true},
                        {"Nimbus", "Nimbus\xE2\x80\x8E", "Nimbus", false},
                        // A name of blanks only is no name: the company's name is empty.
                        {"Nimbus", "   ", "", true},
                        {"Nimbus", "\t \xC2\xA0", "", true},
                        // So is one of characters that draw nothing.
                        {"Nimbus", "\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B", "", true},
                        {"Nimbus", "\xE3\x85\xA4 \xE2\xA0\x80\xE2\x81\xA0", "", true},
                        {"", "  ", "", false},
                        {"Nimbus", "  Orbit  ", "  Orbit  ", true}};
  for (const Case& c : cases) {
    Preferences::CompanyName = QString::fromUtf8(c.before);
    Globals::gsavegame = false;
    Rules::RenameCompany(QString::fromUtf8(c.typed));
    EXPECT_EQ(Preferences::CompanyName, QString::fromUtf8(c.kept)) << c.typed;
    EXPECT_EQ(Globals::gsavegame, c.unsaved) << c.before << " to " << c.typed;
  }
  Rules::RenameNewspaper(QStringLiteral("The\u2028Daily\tByte\u202E"));
  EXPECT_EQ(Preferences::NewspaperName, "The Daily Byte");
  Rules::RenameNewspaper(QStringLiteral(" \t "));
  EXPECT_EQ(Preferences::NewspaperName, "");
  Rules::RenameNewspaper(QStringLiteral("The Byte"));
  Rules::RenameNewspaper(QStringLiteral("\u200B\u200C\uFEFF"));
  EXPECT_EQ(Preferences::NewspaperName, "");
}

// A name is kept to the 255 whole characters that a saved game and the
// preference file hold: an emoji counts once and is never cut in two.
TEST(SettingsRules, ANameIsKeptInWholeCharacters) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const struct {
    QString typed, kept;
  } cases[] = {
      {smile.repeated(255), smile.repeated(255)},
      {smile.repeated(300), smile.repeated(255)},
      {"x" + smile.repeated(255), "x" + smile.repeated(254)},
      {smile.repeated(127) + smile.at(0), smile.repeated(127)},  // half of one, as a cut in UTF-16 units leaves it
  };
  for (const auto& c : cases) {
    Rules::RenameCompany(c.typed);
    EXPECT_EQ(Preferences::CompanyName, c.kept) << c.typed.size();
    Rules::RenameNewspaper(c.typed);
    EXPECT_EQ(Preferences::NewspaperName, c.kept) << c.typed.size();
  }
}
