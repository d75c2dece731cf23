#pragma once
// The week's production order, typed into the office's order field and
// placed from the production hot spot or with Return. An order is weighed
// against what the staff can build (a warning and a cut in morale when the
// week's orders run more than a tenth over) and against the parts in store,
// then handed to the production centre, which builds it. The model decides
// each of these (model/rules/Production.h); this file asks the player and
// shows the answers.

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

}  // namespace ProductionOrder
