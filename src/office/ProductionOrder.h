#pragma once
// The week's production order, typed into the office's order field and placed
// from the production hot spot.

class Office1024Window;

namespace ProductionOrder {

// A key typed into the order field. True when the key was handled here and
// the field must not take it.
bool keyDown(Office1024Window& office, int key);

// The production hot spot was clicked.
void hotSpotMouseUp(Office1024Window& office);

}  // namespace ProductionOrder
