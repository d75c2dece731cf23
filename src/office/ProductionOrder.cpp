#include "office/ProductionOrder.h"

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/rules/Production.h"
#include "office/MaskedField.h"
#include "office/Office1024Window.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/WindowKit.h"
#include "scenes/ProductionWindow.h"

namespace ProductionOrder {

namespace {

// The order as typed (or pasted): its leading number, whole part, at most 1e12.
qint64 ReadOrder(Office1024Window& office) {
  return platform::truncToInteger(platform::readAmount(office.ProductionOrderEditField()->text()));
}

// "0", selected, with the focus: ready for the next order.
void ResetField(Office1024Window& office) {
  MaskedField* field = office.ProductionOrderEditField();
  field->setText(QStringLiteral("0"));
  field->setSelection(0, int(field->text().size()));
  field->setFocus();
}

void Say(const QString& text) { platform::prompts().ok(text); }

// The week's orders, this one included, are more than the staff can manage.
bool OverCapacity() {
  return Rules::ExceedsCapability(Globals::ppcumulativeweeklytotal, GameState::CurrentStaffCapability);
}

// Refuses an order the parts in store cannot build; true when it was refused.
// A morale penalty it has already cost stays.
bool RefusedForParts(Office1024Window& office, qint64 units) {
  const qint64 potential = GameState::CurrentProductionPotential;
  if (Rules::PartsAllow(units, potential)) return false;
  Rules::WithdrawOrder(units);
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
  platform::CentreOverOffice(window);
  window->StartProduction(units);
  platform::runModal(window);
  ResetField(office);
}

}  // namespace

QString CapacityWarning() {
  return QStringLiteral("You have exceeded your staff production potential, production failure rate is at risk!");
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
    Rules::TakeOrderIntoWeek(units);
    if (OverCapacity()) {
      if (!platform::prompts().yesNo(CapacityWarning() + QStringLiteral("\n\nDo you still want to use this quantity?"))) {
        Rules::WithdrawOrder(units);
        return true;
      }
      Rules::ApplyMoralePenalty(units);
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
    if (!Rules::WeekLeftToBuildIn(GameState::CurrentWeek)) {
      ResetField(office);
      Say(QStringLiteral("Game Over."));
      return;
    }
    office.ProductionOrderEditField()->setText(QStringLiteral("0"));
    Rules::TakeOrderIntoWeek(units);
    if (OverCapacity()) {
      Say(CapacityWarning());
      Rules::ApplyMoralePenalty(units);
    }
    if (RefusedForParts(office, units)) return;
    HandOver(office, units);
  });
}

}  // namespace ProductionOrder
