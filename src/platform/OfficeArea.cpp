/*
 * Keeps the installed office accessor in a function-local static. An empty accessor, or one that
 * yields nullptr, becomes a NilObject throw.
 */
#include "platform/OfficeArea.h"

#include "platform/Guard.h"

namespace platform {

namespace {
std::function<OfficeArea*()>& accessor() {
  static std::function<OfficeArea*()> office;
  return office;
}
}  // namespace

void InstallOfficeArea(std::function<OfficeArea*()> office) { accessor() = std::move(office); }

OfficeArea& GetOfficeArea() {
  OfficeArea* office = accessor() ? accessor()() : nullptr;
  if (!office) throw NilObject("office window");
  return *office;
}

}  // namespace platform
