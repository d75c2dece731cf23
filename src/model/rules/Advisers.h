#pragma once
// Rules of the advisers, what they say: the greeting and remark of a meeting
// with the senior staff, the answers of the three outside advisers to "Ask
// Advice" (the market analyst's at a charge), and the page of the market
// trend that the marketing department shows. Each is read from the game
// state of the moment; only the analyst's paid advice changes it.

#include <array>
#include <optional>

#include <QString>
#include <QtGlobal>

#include "model/rules/SalesHistory.h"

class StringResponder;

namespace Rules {

// The characters of a meeting: 0 personnel manager, 1 production manager,
// 2 accountant (the senior staff), 3 employment agency, 4 bank, 5 market
// analyst (the outside advisers).
inline constexpr qint64 kEmploymentAgency = 3;
inline constexpr qint64 kBank = 4;
inline constexpr qint64 kMarketAnalyst = 5;

// The greeting at an hour of the day (0 to 23): "Good Morning" before 12,
// "Good Afternoon" before 18, then "Good Evening".
QString Greeting(int hour);

// The secretary's answer to a question: what her answers draw for it
// (StringResponder::FindMatch), or, when no key occurs in the question and
// the answers hold no fallback (an empty or damaged answers file), her own
// kSecretaryCannotHelp. Never fails for want of an answer, and never shows an
// empty one: an answer that would show nothing to see (empty, as a "/" too
// many in the answers file leaves one; blanks of any kind; characters that
// draw nothing, such as a zero-width space, a joiner or a byte-order mark;
// or only a "$" where the player's own currency symbol is empty) is drawn
// again among the answers of that question that show something, each as
// likely as the others; when there is none, she cannot help.
inline constexpr char kSecretaryCannotHelp[] = "I'm sorry, I can't help you with that just now.";
QString SecretaryAnswer(const StringResponder& answers, const QString& question);

// Which of a senior staff member's two remarks a draw u from [0, 1) picks:
// 1 for the lower half, 2 for the upper.
qint64 RemarkChoice(double u);

// Remark r (1 or 2) of a senior staff member on the company's figures; ""
// for the outside advisers.
QString StaffRemark(qint64 kind, qint64 r);

// The whole text of a meeting: the greeting, two carriage returns, the
// character's text and, for the senior staff, the remark that u picks.
QString MeetingText(int hour, const QString& text, qint64 kind, double u);
// The same at the platform clock's hour with a draw from its random source.
QString MeetingText(const QString& text, qint64 kind);

// True for the characters who answer "Ask Advice": the outside advisers.
bool GivesAdvice(qint64 kind);

// The answer of an outside adviser to "Ask Advice"; none for anyone else.
// The market analyst's answer is the next piece of marketing advice, at a
// charge of 50 to the week's other costs with a line in the business log,
// until the advice is used up.
std::optional<QString> AdviserAnswer(qint64 kind);
QString BankForecast();
QString AgencyAdvice();
QString AnalystAdvice();

// The market trend as the marketing department shows it: a page of 21
// weeks from the first week of the current span of 20, each week's demand
// factor times 100000 (from entry 50 on, entry 50's), and the point of the
// current week.
struct MarketTrendPage {
  qint64 first = 0;                           // index of the page's first week
  std::array<double, kHistoryBars> values{};  // the points, week first + i at x = i
  qint64 cursor = -1;                         // the current week's point
};
MarketTrendPage MarketTrendPageAt(qint64 week);

}  // namespace Rules
