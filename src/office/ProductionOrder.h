#pragma once
// The week's production order, typed into the office's order field and
// placed from the production hot spot or with Return. An order is weighed
// against what the staff can build (a warning and a cut in morale when the
// week's orders run more than a tenth over) and against the parts in store,
// then handed to the production centre, which builds it.

#include <QString>
#include <QtGlobal>

class Office1024Window;

namespace ProductionOrder {

// Key codes of the keys that place an order from the field.
inline constexpr int kReturnKey = 13;
inline constexpr int kEnterKey = 3;

// A key typed into the order field. True when the key was handled here and
// the field must not take it (an over-capacity order the player declined).
bool keyDown(Office1024Window& office, int key);

// The production hot spot was clicked.
void hotSpotMouseUp(Office1024Window& office);

// The over-capacity warning, shown alone or ahead of the question.
QString CapacityWarning();

// The week's running total, counting order, is over what the staff can
// manage: strictly more than capability x 1.1.
bool ExceedsCapability(qint64 runningTotal, qint64 capability);

// Cuts staff morale for an over-capacity order of units by the factor its
// ratio of capability to units earns, and renames the morale.
void MoralePenalty(qint64 units);

}  // namespace ProductionOrder
