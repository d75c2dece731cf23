// The auditor's assessment: the comment's sentences by capital, position,
// staff growth and morale, the points total and the stars.

#include <gtest/gtest.h>

#include "model/rules/AuditorsAssessment.h"
#include "model/GameState.h"
#include "model/Globals.h"

namespace {

// A finished company with the figures given; the rest as at the start.
struct Company {
  // The defaults are the starting six staff, position 7 and 20000; an empty morale matches no
  // band.
  qint64 capital = 20000;
  qint64 position = 7;
  qint64 apprentices = 3, line = 2, managers = 1;
  const char* morale = "";
};

// Sets each figure in the game state, then reads the comment; PrintAuditorComment also leaves the
// points total in Globals::finalrating.
QString assess(const Company& c) {
  using namespace GameState;
  CurrentCapital = c.capital;
  CurrentCompanyPosition = c.position;
  ApprenticeStaffLevel = c.apprentices;
  ProductionLineStaffLevel = c.line;
  ManagerStaffLevel = c.managers;
  CurrentMoraleDescription = QString::fromUtf8(c.morale);
  return Globals::PrintAuditorComment();
}

const QString kFinished = QStringLiteral("Congratulations on finishing your 1 year contract!! ");
// The sentence for exactly six staff, worth 1 point.
const QString kStatic = QStringLiteral("The company did not grow under your leadership. Staff levels were static. ");

TEST(AuditorsAssessment, TheWorkedExample) {
  Globals::finalrating = 99;  // left from an earlier report: every assessment starts from 0
  // Points: 45000 earns 4, fourth place 3, six staff 1 and Okay morale 3, 11 in all, in the 3-star
  // band of 10 to 13.
  const Company company{45000, 4, 3, 2, 1, "Okay"};
  const QString expected =
      kFinished + "You were making substantial profit which pleases the Board of Directors. " +
      "Your company was ranked 4th amongst the competition. The Board belives you know what you are doing. \n\n" +
      kStatic +
      "The staff morale was Okay but a more highly motivated staff could have boosted production.  "
      "Performance rating 3 Stars ***.";
  EXPECT_EQ(assess(company), expected);
  EXPECT_EQ(Globals::finalrating, 11);
  // A second report of the same company is the same.
  EXPECT_EQ(assess(company), expected);
  EXPECT_EQ(Globals::finalrating, 11);
}

TEST(AuditorsAssessment, CapitalBands) {
  // Position 7 and static staff: the capital's points plus 1.
  const struct {
    qint64 capital;
    qint64 points;
    const char* sentence;
  } cases[] = {
      {0, 0, nullptr},
      {1, 1, "You had some profitable weeks but it was unpredictable. "},
      {7000, 1, "You had some profitable weeks but it was unpredictable. "},
      {7001, 2, "You had some profitable weeks and seem to be understanding the market better. "},
      {10000, 2, "You had some profitable weeks and seem to be understanding the market better. "},
      {10001, 3, "Your profits were respectable but not enough to impress the Board. "},
      {30000, 3, "Your profits were respectable but not enough to impress the Board. "},
      {30001, 4, "You were making substantial profit which pleases the Board of Directors. "},
      {50000, 4, "You were making substantial profit which pleases the Board of Directors. "},
      {50001, 5, "Your Profit performance is up ther with the best. "},
      {100000, 5, "Your Profit performance is up ther with the best. "},
      {100001, 6,
       "You appear to be a financial wizard and the Board of Directors wish to pay you a Bonus and extend your "
       "contract. "},
  };
  // Each band is checked at both edges: 7000 earns 1, 7001 earns 2, and so on up to 100001, which
  // earns 6.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capital);
    const QString comment = assess({c.capital});
    EXPECT_EQ(Globals::finalrating, c.points + 1);
    const QString sentence = c.sentence ? QString::fromUtf8(c.sentence) : QString();
    // Capital below 1 writes no capital sentence, and the bankruptcy ranking then comes before the
    // staff sentence, so kStatic is only expected here from capital 1 up.
    EXPECT_TRUE(comment.startsWith(kFinished + sentence + (c.capital < 1 ? QString() : kStatic)))
        << comment.toStdString();
  }
}

TEST(AuditorsAssessment, PositionSentences) {
  // Capital 20000 earns 3, static staff 1.
  const QString before = kFinished + "Your profits were respectable but not enough to impress the Board. ";
  const struct {
    qint64 position;
    qint64 points;
    const char* sentence;  // followed by a blank line
  } cases[] = {
      {1, 5, "It was an outstanding effort gaining the number 1 position.  "},
      {2, 4,
       "Your company was ranked second amongst the competition. An great effort, the Board of Directors are more "
       "than happy. "},
      {3, 3, "Your company was ranked 3th amongst the competition. The Board belives you know what you are doing. "},
      {4, 3, "Your company was ranked 4th amongst the competition. The Board belives you know what you are doing. "},
      {5, 2, "Your company was ranked second last amongst the competition. The Board believes you can do better. "},
      {6, 1, "Your company was ranked last amongst the competition. "},
  };
  // Positions 1 to 6 earn 5, 4, 3, 3, 2 and 1, and each sentence closes the first paragraph, hence
  // the blank line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    const QString comment = assess({20000, c.position});
    EXPECT_TRUE(comment.startsWith(before + QString::fromUtf8(c.sentence) + "\n\n" + kStatic)) << comment.toStdString();
    EXPECT_EQ(Globals::finalrating, 3 + c.points + 1);
  }
  // Position 7: no sentence and no line ends, one paragraph.
  EXPECT_EQ(assess({20000, 7}), before + kStatic + "Performance rating 1 Star *.");
  EXPECT_EQ(Globals::finalrating, 4);
}

TEST(AuditorsAssessment, StaffGrowth) {
  const struct {
    qint64 apprentices, line, managers;
    qint64 points;
    const char* sentence;
  } cases[] = {
      {0, 0, 0, 0, "The company lost staff under your leadership. Staff levels fell below the six you started with. "},
      {3, 1, 1, 0, "The company lost staff under your leadership. Staff levels fell below the six you started with. "},
      {3, 2, 1, 1, "The company did not grow under your leadership. Staff levels were static. "},
      {4, 2, 1, 2,
       "The company experienced a slight increase in staff but did not reach it's potential. Staff growth measured "
       "116.7%. "},
      {5, 3, 2, 2,
       "The company experienced a slight increase in staff but did not reach it's potential. Staff growth measured "
       "166.7%. "},
      {6, 3, 2, 3, "The company experienced significant growth in staff levels of 183.3%. "},
      {6, 4, 2, 3, "The company experienced significant growth in staff levels of 200.0%. "},
      {10, 6, 2, 3, "The company experienced significant growth in staff levels of 300.0%. "},
      {10, 6, 3, 4, "Staff levels grew under your leadership 316.7%. "},
  };
  const QString before = kFinished + "Your profits were respectable but not enough to impress the Board. ";
  // Growth is total staff over the starting six: 7 / 6 is 116.7%, 11 / 6 183.3%, 19 / 6 316.7%.
  // Totals under 6 earn 0, 6 earns 1, 7 to 10 earn 2, 11 to 18 earn 3 and 19 earns 4.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apprentices + c.line + c.managers);
    const QString comment = assess({20000, 7, c.apprentices, c.line, c.managers});
    EXPECT_TRUE(comment.startsWith(before + QString::fromUtf8(c.sentence) + "Performance rating "))
        << comment.toStdString();
    // 20000 earns 3 while position 7 and an empty morale earn nothing, so the total is 3 plus the
    // staff points.
    EXPECT_EQ(Globals::finalrating, 3 + c.points);
  }
}

TEST(AuditorsAssessment, MoraleInAnyLetterCase) {
  const struct {
    const char* morale;
    qint64 points;
    const char* sentence;
  } cases[] = {
      {"Very Low", 1, "The staff were very unhappy and could have been the reason for your poor performance. "},
      {"LOW", 2, "A Low staff morale leads to mistakes on the production line. "},
      {"okay", 3, "The staff morale was Okay but a more highly motivated staff could have boosted production.  "},
      {"High", 4, "Staff morale was High at the end of the year. This definitely helped production levels. "},
      {"very HIGH", 5,
       "A happy staff is often the key to an all round good company performance. I am sure the Very High morale "
       "helped your 'bottom line'. "},
      {"Cheerful", 0, ""},
      {"", 0, ""},
  };
  // Morale matches in any letter case, but the sentence writes its own ("LOW" becomes "Low"); Very
  // Low to Very High earn 1 to 5, and any other text nothing and no sentence.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.morale);
    const QString comment = assess({0, 7, 3, 2, 1, c.morale});
    EXPECT_TRUE(comment.endsWith(kStatic + QString::fromUtf8(c.sentence) + "Performance rating 1 Star *."));
    // Capital 0 earns nothing and holds the stars at one, leaving six staff's 1 plus the morale
    // points.
    EXPECT_EQ(Globals::finalrating, 1 + c.points);
  }
}

TEST(AuditorsAssessment, StarsByPointsAndCapital) {
  const struct {
    qint64 points, capital;
    const char* stars;
  } cases[] = {
      {0, 5000, "1 Star *"},       {5, 5000, "1 Star *"},       {6, 5000, "2 Stars **"},
      {9, 5000, "2 Stars **"},     {10, 5000, "3 Stars ***"},   {13, 5000, "3 Stars ***"},
      {14, 5000, "4 Stars ****"},  {16, 5000, "4 Stars ****"},  {17, 5000, "5 Stars *****"},
      {19, 5000, "5 Stars *****"}, {20, 5000, "6 Stars ******"}, {20, 1, "6 Stars ******"},
      {20, 0, "1 Star *"},         {20, -1, "1 Star *"},
  };
  // Bands: 0 to 5 one star, 6 to 9 two, 10 to 13 three, 14 to 16 four, 17 to 19 five, 20 six; a
  // capital below 1 gives one star whatever the points.
  for (const auto& c : cases)
    EXPECT_EQ(Globals::StarRating(c.points, c.capital), c.stars) << c.points << " points, capital " << c.capital;
}

TEST(AuditorsAssessment, TheBestCompanyGetsSixStars) {
  // 100001 earns 6, first place 5, 19 staff 4 and Very High morale 5: 20, six stars.
  const QString comment = assess({100001, 1, 10, 6, 3, "Very High"});
  EXPECT_EQ(Globals::finalrating, 20);
  EXPECT_TRUE(comment.endsWith("Performance rating 6 Stars ******."));
}

TEST(AuditorsAssessment, NothingLeftOrBankrupt) {
  const QString bankruptRanking = QStringLiteral(
      "Your company was ranked 7th amongst the competition at the time of your bankruptcy. Your position means "
      "nothing if you can't manage your funds.. \n\n");
  // Capital 0 finishes the year but earns nothing for capital or position;
  // staff and morale still count, and the stars stay at one.
  EXPECT_EQ(assess({0, 7, 10, 6, 3, "Very High"}),
            kFinished + bankruptRanking +
                "Staff levels grew under your leadership 316.7%. A happy staff is often the key to an all round good "
                "company performance. I am sure the Very High morale helped your 'bottom line'. Performance rating 1 "
                "Star *.");
  // Capital 0 and position 7 earn nothing, so 4 for 19 staff plus 5 for Very High make 9, still
  // one star.
  EXPECT_EQ(Globals::finalrating, 9);
  // A bankrupt company: three paragraphs.
  EXPECT_EQ(assess({-1, 7, 3, 2, 1, "Low"}),
            "You sent your company BANKRUPT!! As the Manager you must take responsibility for the poor performance. "
            "The Board of Directors and the Shareholders are asking for your resignation. \n\n" +
                bankruptRanking + kStatic +
                "A Low staff morale leads to mistakes on the production line. Performance rating 1 Star *.");
  // Capital -1 puts the bankruptcy paragraph in place of the congratulations; six staff earn 1 and
  // Low morale 2, making 3.
  EXPECT_EQ(Globals::finalrating, 3);
}

}  // namespace
