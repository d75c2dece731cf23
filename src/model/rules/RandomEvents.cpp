/*
 * Defines the ten random events as one table and answers three questions about an event number.
 * RandomEventTakesPlace says whether its condition holds now. RandomEventText gives its text in
 * the current currency. ApplyRandomEvent says which GameState figure it moves. Each of the three
 * looks the number up through findEvent, which is where out-of-range numbers are turned away.
 * ApplyRandomEvent checks RandomEventTakesPlace first, so an event whose condition fails changes
 * nothing.
 */
#include "model/rules/RandomEvents.h"

#include <array>

#include "model/Figures.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "platform/Numbers.h"

namespace Rules {

namespace {

// Which figure an event moves: the loan rate, this week's other costs, or this week's sales.
enum class Effect { DoubleInterestRate, OtherCosts, Sales };
// The staff state an event needs before it can happen; None always allows it.
enum class Condition { None, LowEfficiency, LowMorale };

// One row of the table. The lead-in and the amount text are joined around the currency symbol.
struct Event {
  const char* leadIn;
  const char* amountText;  // "" for no symbol and no amount
  Effect effect;
  // Added to the chosen figure. The rate-doubling event carries 0 and does not use it.
  qint64 amount;
  Condition condition;
};

// The ten events. The amount is the same whole number in every currency;
// only the symbol in the text follows the player's currency.
const std::array<Event, 10> kEvents{{
    {"Bank interest has doubled due to poor bank management. You would change banks if you could but they are "
     "the only bank that will lend a new business money.",
     "", Effect::DoubleInterestRate, 0, Condition::None},
    {"Council has applied an Environmental Levy to all industries in the area. Your one off cost is ", "1000.",
     Effect::OtherCosts, 1000, Condition::None},
    {"You have underestimated your packaging costs. Pay an additional ", "750.", Effect::OtherCosts, 750,
     Condition::None},
    {"A clever advertising campaign yields a bonus contract. You receive an additional ", "3000.", Effect::Sales,
     3000, Condition::None},
    {"Due to poor Occupational Health and Safety conditions the staff have had a series of accidents. Your one "
     "off workers compensation bill is ",
     "1500.", Effect::OtherCosts, 1500, Condition::None},
    {"You have insufficient staff for shipping a large order. Your temporary staff bill is ", "750.",
     Effect::OtherCosts, 750, Condition::LowEfficiency},
    {"A rival company has production problems. You receive additional sales this week and profit ", "500.",
     Effect::Sales, 500, Condition::None},
    {"Your staff go on strike for higher wages. You loose ", "3000 in lost production.", Effect::OtherCosts, 3000,
     Condition::LowMorale},
    {"Your machinery requires unexpected maintenance. Pay an additional ", "1200.", Effect::OtherCosts, 1200,
     Condition::None},
    {"A Government contract allows you to make additional profit of ", "7000.", Effect::Sales, 7000,
     Condition::None},
}};

// Any number below 0 or from 10 up returns null, so callers can turn away any event number through
// this one check.
const Event* findEvent(qint64 n) {
  if (n < 0 || n >= qint64(kEvents.size())) return nullptr;
  return &kEvents[std::size_t(n)];
}

}  // namespace

// The two tests differ at the edge. An efficiency of exactly 0.5 blocks the staffing bill, while a
// morale of exactly 0.5 still allows the strike.
bool RandomEventTakesPlace(qint64 event) {
  const Event* e = findEvent(event);
  if (!e) return false;
  switch (e->condition) {
    case Condition::LowEfficiency: return GameState::CurrentEfficiency < 0.5;
    case Condition::LowMorale: return GameState::CurrentMorale <= 0.5;
    case Condition::None: break;
  }
  return true;
}

QString RandomEventText(qint64 event) {
  const Event* e = findEvent(event);
  if (!e) return QString();
  QString text = QString::fromUtf8(e->leadIn);
  // An empty amount text, as in event 0, leaves the lead-in alone with no currency symbol after
  // it.
  if (*e->amountText) text += Globals::CurrencySymbol() + QString::fromUtf8(e->amountText);
  return text;
}

bool ApplyRandomEvent(qint64 event) {
  if (!RandomEventTakesPlace(event)) return false;
  // findEvent cannot return null here, because RandomEventTakesPlace has already returned false
  // for any number outside 0 to 9.
  const Event& e = *findEvent(event);
  switch (e.effect) {
    case Effect::DoubleInterestRate:
      // The weekly interest charge follows the new rate only when the loan
      // pages next work it out.
      GameState::LoanInterestRate = Figures::Real(GameState::LoanInterestRate * 2.0);
      break;
    case Effect::OtherCosts:
      // Costs are added to what the week already holds, so two cost events in one week both count.
      GameState::CurrentMiscCosts = Figures::Add(GameState::CurrentMiscCosts, e.amount);
      break;
    case Effect::Sales:
      GameState::CurrentSales = Figures::Add(GameState::CurrentSales, e.amount);
      break;
  }
  return true;
}

}  // namespace Rules
