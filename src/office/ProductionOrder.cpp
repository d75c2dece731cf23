#include "office/ProductionOrder.h"

#include "office/Office1024Window.h"

namespace ProductionOrder {

bool keyDown(Office1024Window& office, int key) {
  (void)office;
  (void)key;
  return false;
}

void hotSpotMouseUp(Office1024Window& office) { (void)office; }

}  // namespace ProductionOrder
