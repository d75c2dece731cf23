/*
 * Builds the auditor's end-of-game comment and points total from the figures in GameState.
 * PrintAuditorComment starts with an opening sentence. It then adds a sentence for capital,
 * position, staff count and morale in turn, with the points each one scores, and ends with the
 * stars StarRating gives the total. Capital and stars come from band tables walked by stepOf, and
 * morale from a table matched by its description. The total is written to Globals::finalrating at
 * the end of every call.
 */
#include "model/rules/AuditorsAssessment.h"


#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Company.h"
#include "platform/Numbers.h"

namespace Globals {

namespace {

// A paragraph ends with two line ends, which print as a blank line.
const QString kParagraph = QStringLiteral("\n\n");

// Sentences of a criterion by the upper limit of their band.
struct Step {
  // Inclusive upper limit of the band. stepOf ignores it in a table's last entry, so that entry's
  // 0 means no limit.
  qint64 upTo;
  const char* sentence;
  qint64 points;
};

// Capital of 1 or more; the last band has no limit.
constexpr Step kCapital[] = {
    {7000, "You had some profitable weeks but it was unpredictable. ", 1},
    {10000, "You had some profitable weeks and seem to be understanding the market better. ", 2},
    {30000, "Your profits were respectable but not enough to impress the Board. ", 3},
    {50000, "You were making substantial profit which pleases the Board of Directors. ", 4},
    {100000, "Your Profit performance is up ther with the best. ", 5},
    {0, "You appear to be a financial wizard and the Board of Directors wish to pay you a Bonus and extend your "
        "contract. ",
     6},
};

// The morale descriptions, compared without regard to letter case.
struct MoraleStep {
  const char* description;
  const char* sentence;
  qint64 points;
};
// Each description is matched in full against CurrentMoraleDescription, ignoring case. A
// description that matches none adds neither a sentence nor points; points run from 1 for Very Low
// to 5 for Very High.
constexpr MoraleStep kMorale[] = {
    {"Very Low", "The staff were very unhappy and could have been the reason for your poor performance. ", 1},
    {"Low", "A Low staff morale leads to mistakes on the production line. ", 2},
    {"Okay", "The staff morale was Okay but a more highly motivated staff could have boosted production.  ", 3},
    {"High", "Staff morale was High at the end of the year. This definitely helped production levels. ", 4},
    {"Very High",
     "A happy staff is often the key to an all round good company performance. I am sure the Very High morale "
     "helped your 'bottom line'. ",
     5},
};

// Stars by the upper limit of the points total; the last has no limit.
constexpr Step kStars[] = {
    {5, "1 Star *", 0}, {9, "2 Stars **", 0}, {13, "3 Stars ***", 0},
    {16, "4 Stars ****", 0}, {19, "5 Stars *****", 0}, {0, "6 Stars ******", 0},
};

// Returns the first entry whose limit is at or above value, checking every entry but the last,
// which takes anything larger. For stars, a total of 14 is above 5, 9 and 13 but not 16, so it
// gets "4 Stars ****"; a total of 0 or below gets the first entry.
template <std::size_t N>
const Step& stepOf(const Step (&steps)[N], qint64 value) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (value <= steps[i].upTo) return steps[i];
  return steps[N - 1];
}

QString text(const char* t) { return QString::fromUtf8(t); }

// The staff of the three grades against the six a company starts with; the
// text the growth is told in, such as "116.7%".
QString growthText(qint64 staff) {
  // For example, 7 staff gives 7 / 6 x 100 = 116.67, shown with one decimal.
  return platform::formatNumber(double(staff) / 6.0 * 100.0, QStringLiteral("###.0")) + QStringLiteral("%");
}

}  // namespace

QString StarRating(qint64 points, qint64 capital) {
  // A capital below 1 overrides the total, so a company with no capital left always gets one star.
  if (capital < 1) return text(kStars[0].sentence);
  return text(stepOf(kStars, points).sentence);
}

QString PrintAuditorComment() {
  using namespace GameState;
  QString comment;
  qint64 total = 0;

  // Only a negative capital takes the bankruptcy opening. A capital of exactly 0 is congratulated
  // here, yet earns no capital points and gets the bankruptcy ranking sentence below, since both
  // of those test for below 1.
  if (CurrentCapital < 0)
    comment += QStringLiteral(
                   "You sent your company BANKRUPT!! As the Manager you must take responsibility for the poor "
                   "performance. The Board of Directors and the Shareholders are asking for your resignation. ") +
               kParagraph;
  else
    comment += QStringLiteral("Congratulations on finishing your 1 year contract!! ");

  if (CurrentCapital >= 1) {
    // Capital from 1 to 7000 scores 1 point, and each band above adds one, up to 6 above 100000.
    // For example, 40000 falls in the 50000 band and scores 4.
    const Step& capital = stepOf(kCapital, CurrentCapital);
    comment += text(capital.sentence);
    total += capital.points;
  }

  const QString position = platform::integerText(CurrentCompanyPosition);
  // Below 1 of capital the position is reported but scores nothing.
  if (CurrentCapital < 1) {
    comment += QStringLiteral("Your company was ranked ") + position +
               QStringLiteral("th amongst the competition at the time of your bankruptcy. Your position means "
                              "nothing if you can't manage your funds.. ") +
               kParagraph;
  } else {
    // Positions 1 to 6 score 5, 4, 3, 3, 2 and 1. Any other position adds no sentence and no
    // points.
    switch (CurrentCompanyPosition) {
      case 1:
        comment += QStringLiteral("It was an outstanding effort gaining the number 1 position.  ") + kParagraph;
        total += 5;
        break;
      case 2:
        comment += QStringLiteral("Your company was ranked second amongst the competition. An great effort, the "
                                  "Board of Directors are more than happy. ") +
                   kParagraph;
        total += 4;
        break;
      case 3:
      case 4:
        comment += QStringLiteral("Your company was ranked ") + position +
                   QStringLiteral("th amongst the competition. The Board belives you know what you are doing. ") +
                   kParagraph;
        total += 3;
        break;
      case 5:
        comment += QStringLiteral("Your company was ranked second last amongst the competition. The Board "
                                  "believes you can do better. ") +
                   kParagraph;
        total += 2;
        break;
      case 6:
        comment += QStringLiteral("Your company was ranked last amongst the competition. ") + kParagraph;
        total += 1;
        break;
      default:
        break;
    }
  }

  // Staff are scored against the six a company starts with: fewer scores 0, six scores 1, up to 10
  // scores 2, up to 18 scores 3, and more scores 4. For example, 12 staff scores 3 with a growth
  // of 200.0%.
  const qint64 staff = Rules::StaffCount();
  if (staff < 6) {
    comment += QStringLiteral("The company lost staff under your leadership. Staff levels fell below the six you "
                              "started with. ");
  } else if (staff == 6) {
    comment += QStringLiteral("The company did not grow under your leadership. Staff levels were static. ");
    total += 1;
  } else if (staff <= 10) {
    comment += QStringLiteral("The company experienced a slight increase in staff but did not reach it's "
                              "potential. Staff growth measured ") +
               growthText(staff) + QStringLiteral(". ");
    total += 2;
  } else if (staff <= 18) {
    comment += QStringLiteral("The company experienced significant growth in staff levels of ") + growthText(staff) +
               QStringLiteral(". ");
    total += 3;
  } else {
    comment += QStringLiteral("Staff levels grew under your leadership ") + growthText(staff) + QStringLiteral(". ");
    total += 4;
  }

  for (const MoraleStep& m : kMorale) {
    if (CurrentMoraleDescription.compare(text(m.description), Qt::CaseInsensitive) == 0) {
      comment += text(m.sentence);
      total += m.points;
      break;
    }
  }

  // The highest total is 6 + 5 + 4 + 5 = 20, which rates six stars.
  comment += QStringLiteral("Performance rating ") + StarRating(total, CurrentCapital) + QStringLiteral(".");
  finalrating = total;
  return comment;
}

}  // namespace Globals
