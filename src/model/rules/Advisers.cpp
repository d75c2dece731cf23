/*
 * Produces the office's spoken texts. The secretary answers from a StringResponder, and staff
 * remarks about the company's state are chosen by a kind and a uniform draw. The employment
 * agency, bank and market analyst give advice. MeetingText puts together a greeting by hour, the
 * given text and a remark. AdviserAnswer sends each adviser kind to its advice function and gives
 * an empty optional for any other kind. MarketTrendPageAt turns GameState::MarketTrends into one
 * page of scaled values plus the position of the given week on it.
 */
#include "model/rules/Advisers.h"

#include <cmath>

#include "model/CheckedArray.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/StringResponder.h"
#include "model/rules/Company.h"
#include "model/rules/SalesHistory.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/PlainText.h"
#include "platform/Random.h"

namespace Rules {

namespace {

const QString kAllDone = QStringLiteral("I believe that's all the advice I can give you for now.");

QString number(qint64 n) { return platform::integerText(n); }

// The accountant names the currency herself: no symbol for the player's own.
QString accountantSymbol() {
  // Codes 0 to 2 get a fixed symbol; any other code gives an empty string.
  switch (Globals::ccurrency) {
    case 0: return QStringLiteral("$");
    case 1: return QStringLiteral("£");
    case 2: return QStringLiteral("€");
    default: return QString();
  }
}

// Whether an answer of the secretary's would show nothing in her discussion
// area: as it is shown, in the player's currency.
bool showsNothing(const QString& answer) { return platform::showsNothing(Globals::WithCurrencySymbol(answer)); }

// Matches anywhere in the description and ignores case, so "very low" counts as "Low".
bool moraleSays(const char* word) {
  return GameState::CurrentMoraleDescription.contains(QLatin1String(word), Qt::CaseInsensitive);
}

}  // namespace

// Hours 0 to 11 give morning, 12 to 17 afternoon, and 18 on evening; a negative hour also gives
// morning.
QString Greeting(int hour) {
  if (hour < 12) return QStringLiteral("Good Morning");
  if (hour < 18) return QStringLiteral("Good Afternoon");
  return QStringLiteral("Good Evening");
}

QString SecretaryAnswer(const StringResponder& answers, const QString& question) {
  const QString cannotHelp = QString::fromUtf8(kSecretaryCannotHelp);
  // Checked first because FindMatch throws std::out_of_range when it has nothing to draw.
  if (!answers.CanAnswer(question)) return cannotHelp;
  const QString drawn = answers.FindMatch(question);
  // In the usual case one draw is enough.
  if (!showsNothing(drawn)) return drawn;
  // Drawn again among those that show something: with the first draw, each
  // of them is then as likely as the others.
  QStringList others = answers.AnswersTo(question);
  // Worked example: among 4 answers with one blank, the first draw keeps each visible answer with
  // chance 1/4. The blank (also 1/4) leads to a redraw among 3, so each visible answer ends up
  // with 1/4 + 1/4 × 1/3 = 1/3.
  others.removeIf(showsNothing);
  if (others.isEmpty()) return cannotHelp;
  return checkedAt(others, platform::random().lessThan(qint64(others.size())));
}

// A draw of 0.5 or more gives 2. Anything below, and NaN or infinity, gives 1: 0.49 gives 1.
qint64 RemarkChoice(double u) { return std::isfinite(u) && u >= 0.5 ? 2 : 1; }

QString StaffRemark(qint64 kind, qint64 r) {
  using namespace GameState;
  // r == 1 picks a kind's first remark, and any other r picks its second.
  const bool first = r == 1;
  switch (kind) {
    case 0:
      if (first) return QStringLiteral("Do you think a staff level of ") + number(StaffCount()) + QStringLiteral(" is adequate?");
      return QStringLiteral("Currently staff morale is ") + CurrentMoraleDescription + QStringLiteral(".");
    case 1:
      if (first)
        return QStringLiteral("The current stock level is ") + number(CurrentStock) +
               (StaffCount() < 30 ? QStringLiteral(". We need to boost production.")
                                  : QStringLiteral(". We need to sell the excess when the market is high."));
      return QStringLiteral("Currently our Production Potential is ") + number(CurrentProductionPotential) +
             (CurrentProductionPotential <= 20 ? QStringLiteral(". This is too low.")
                                               : QStringLiteral(". You have the factory moving along nicely."));
    case 2:
      if (first) {
        const qint64 worth = CompanyWorth();
        return QStringLiteral("I can tell you that the company is currently worth ") + accountantSymbol() +
               platform::formatNumber(double(worth), QStringLiteral("#,###,##0")) +
               QStringLiteral(". Will we meet our goals?");
      }
      return QStringLiteral("Our current company position is ") + number(CurrentCompanyPosition) +
             QStringLiteral(". How can we improve on this?");
    default:
      return QString();
  }
}

QString MeetingText(int hour, const QString& text, qint64 kind, double u) {
  // Kinds outside 0 to 2 give only the greeting and the text. The remark follows the text with no
  // separator, while "\r\r" separates the greeting from the text.
  const QString remark = kind >= 0 && kind <= 2 ? StaffRemark(kind, RemarkChoice(u)) : QString();
  return Greeting(hour) + QStringLiteral("\r\r") + text + remark;
}

QString MeetingText(const QString& text, qint64 kind) {
  // The hour and the draw are taken here, so the four-argument overload gives the same text for
  // the same inputs.
  const int hour = platform::now().time().hour();
  return MeetingText(hour, text, kind, platform::random().number());
}

bool GivesAdvice(qint64 kind) { return kind == kEmploymentAgency || kind == kBank || kind == kMarketAnalyst; }

std::optional<QString> AdviserAnswer(qint64 kind) {
  switch (kind) {
    case kEmploymentAgency: return AgencyAdvice();
    case kBank: return BankForecast();
    case kMarketAnalyst: return AnalystAdvice();
    default: return std::nullopt;
  }
}

QString BankForecast() {
  const QString stable = QStringLiteral("The current interest rate will remain stable for the rest of the year.");
  // Entry 0 is read as the week of the interest rise; a negative value means no rise is scheduled.
  const qint64 rise = GameState::RandomEvents.at(0);
  // Once the rise has doubled the rate, or when it lies behind us, the rate stays.
  if (rise < 0 || GameState::LoanInterestRate != 10.0) return stable;
  const qint64 weeks = platform::subClamped(rise, GameState::CurrentWeek);
  const QString forecast = QStringLiteral("We are forecasting an increase in interest rates for small business loans ");
  const QString loanNow = QStringLiteral(" Now is a good time to get a loan if you need one.");
  // A negative count means the week of the rise has passed.
  if (weeks < 0) return stable;
  if (weeks == 0) return forecast + QStringLiteral("very soon.") + loanNow;
  if (weeks == 1) return forecast + QStringLiteral("in about one week.") + loanNow;
  // From two weeks ahead the forecast adds no advice to take a loan.
  return forecast + QStringLiteral("in about ") + number(weeks) + QStringLiteral(" weeks.");
}

QString AgencyAdvice() {
  const QString L = QStringLiteral("\n");
  const double efficiency = GameState::CurrentEfficiency;
  QString text;
  // The morale checks assign rather than append, so a description matching several words keeps the
  // text of the last one checked (Low, then Okay, then High).
  if (moraleSays("Low"))
    text = QStringLiteral("The current morale situation is very bad and will effect production output and quality. "
                          "The company is doing well and the employees are not happy with their wages. We would "
                          "suggest a 5-8% raise across the board.") + L + L;
  if (moraleSays("Okay"))
    text = QStringLiteral("The current morale situation is Okay and production quality may be in jeopardy if "
                          "production is increased. The company is doing well and the employees are not happy "
                          "with their wages. We would suggest a 5% raise across the board.") + L + L;
  if (moraleSays("High"))
    text = QStringLiteral("The current morale situation is good and will allow output to increase . The company is "
                          "doing well. We would suggest a 5-10% production increase.") + L + L;
  // An efficiency of exactly 0 adds no staffing note. For example, efficiency 0.5 with "Okay"
  // morale gives the Okay text followed by the shortage note.
  if (efficiency != 0.0 && efficiency < 0.75)
    text += QStringLiteral("You do not have enough production personnel to efficiently produce the amount of "
                           "product being requested. You need to hire more employees or lower production requests.");
  // This replaces everything above. With efficiency 0 and no morale word matched, the result is
  // empty.
  if (!moraleSays("Low") && efficiency >= 0.75) text = QStringLiteral("Your current staff situation looks fine.");
  return text;
}

QString AnalystAdvice() {
  // With no advice object there is nothing to ask, so the standard closing line is given.
  if (!Globals::MarketingAdvice) return kAllDone;
  return Globals::MarketingAdvice->GetAdviceDialog();
}

MarketTrendPage MarketTrendPageAt(qint64 week) {
  MarketTrendPage page;
  page.first = HistorySpanStart(week);
  // The last entry is never drawn: the page ends on entry 50 from there on.
  const qint64 last = GameState::MarketTrends.lastIndex() - 1;
  for (qint64 i = 0; i < qint64(page.values.size()); ++i) {
    // Indexes past the end are held at last, so a page running beyond the data repeats that entry;
    // values are scaled by 100000.
    const qint64 k = qBound(qint64{0}, platform::addClamped(page.first, i), last);
    page.values[std::size_t(i)] = GameState::MarketTrends.at(k) * 100000.0;
  }
  // The cursor is the week's offset from the page's first entry.
  page.cursor = platform::subClamped(week, page.first);
  return page;
}

}  // namespace Rules
