#include "office/ProductionOrder.h"


#include "model/GameState.h"
#include "model/Globals.h"
#include "office/MaskedField.h"
#include "office/Office1024Window.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/widgets/ModalRunner.h"
#include "scenes/ProductionWindow.h"

namespace ProductionOrder {

namespace {

using platform::addClamped;

// The order as typed (or pasted): its leading number, whole part, at most 1e12.
qint64 ReadOrder(Office1024Window& office) {
  return platform::readInteger(office.ProductionOrderEditField()->text());
}

// "0", selected, with the focus: ready for the next order.
void ResetField(Office1024Window& office) {
  MaskedField* field = office.ProductionOrderEditField();
  field->setText(QStringLiteral("0"));
  field->setSelection(0, int(field->text().size()));
  field->setFocus();
}

void Say(const QString& text) { platform::prompts().ok(text); }

void TakeIntoWeek(qint64 units) {
  Globals::ppcumulativeweeklytotal = addClamped(Globals::ppcumulativeweeklytotal, units);
  Globals::gsavegame = true;
}

// Refuses an order the parts in store cannot build; true when it was refused.
// A morale penalty it has already cost stays.
bool RefusedForParts(Office1024Window& office, qint64 units) {
  const qint64 potential = GameState::CurrentProductionPotential;
  if (units <= potential) return false;
  Globals::ppcumulativeweeklytotal = addClamped(Globals::ppcumulativeweeklytotal, -units);
  if (potential >= 1) {
    Say(QStringLiteral("With the current inventory of parts, you can only produce ") + platform::integerText(potential) +
        QStringLiteral(" units."));
    ResetField(office);
  } else {
    ResetField(office);
    Say(QStringLiteral("You do not have enough parts in stock to produce any units."));
  }
  return true;
}

// The production centre builds the order while the office waits.
void HandOver(Office1024Window& office, qint64 units) {
  ProductionWindow* window = ProductionWindow::instance(&office);
  office.CentreOverOffice(window);
  window->StartProduction(units);
  platform::runModal(window);
  ResetField(office);
}

}  // namespace

QString CapacityWarning() {
  return QStringLiteral("You have exceeded your staff production potential, production failure rate is at risk!");
}

bool ExceedsCapability(qint64 runningTotal, qint64 capability) {
  return double(runningTotal) > double(capability) * 1.1;
}

void MoralePenalty(qint64 units) {
  const double ratio = double(GameState::CurrentStaffCapability) / double(units);
  double factor = ratio;  // a negative capability is its own factor
  if (ratio >= 0.8) factor = 0.8;
  else if (ratio > 0.6) factor = 0.6;
  else if (ratio >= 0.0) factor = 0.4;
  GameState::CurrentMorale *= factor;
  if (GameState::CurrentMorale > 1.0) GameState::CurrentMorale = 1.0;
  if (GameState::CurrentMorale < 0.0) GameState::CurrentMorale = 0.2;
  GameState::CreateMoraleDescription();
}

bool keyDown(Office1024Window& office, int key) {
  if (key != kReturnKey && key != kEnterKey) return false;
  return platform::guardValue(false, [&office] {
    const qint64 units = ReadOrder(office);
    if (GameState::GameDone) {
      ResetField(office);
      Say(QStringLiteral("Game Over."));
      return false;
    }
    if (units <= 0) {
      Say(QStringLiteral("Enter the number of units to produce."));
      return false;
    }
    TakeIntoWeek(units);
    if (ExceedsCapability(Globals::ppcumulativeweeklytotal, GameState::CurrentStaffCapability)) {
      if (!platform::prompts().yesNo(CapacityWarning() + QStringLiteral("\n\nDo you still want to use this quantity?"))) {
        Globals::ppcumulativeweeklytotal = addClamped(Globals::ppcumulativeweeklytotal, -units);
        return true;
      }
      MoralePenalty(units);
    }
    if (RefusedForParts(office, units)) return false;
    HandOver(office, units);
    return false;
  });
}

void hotSpotMouseUp(Office1024Window& office) {
  platform::guard([&office] {
    const qint64 units = ReadOrder(office);
    if (units <= 0) {
      Say(QStringLiteral("Enter the number of units to produce."));
      return;
    }
    // After the last week there is no week left to build in.
    if (GameState::CurrentWeek > GameState::kWeeks - 1) {
      ResetField(office);
      Say(QStringLiteral("Game Over."));
      return;
    }
    office.ProductionOrderEditField()->setText(QStringLiteral("0"));
    TakeIntoWeek(units);
    if (ExceedsCapability(Globals::ppcumulativeweeklytotal, GameState::CurrentStaffCapability)) {
      Say(CapacityWarning());
      MoralePenalty(units);
    }
    if (RefusedForParts(office, units)) return;
    HandOver(office, units);
  });
}

}  // namespace ProductionOrder
