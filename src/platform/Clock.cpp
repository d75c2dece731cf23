/*
 * Returns the real local time unless a replacement source has been set; an empty function counts
 * as unset.
 */
#include "platform/Clock.h"

namespace platform {

namespace {
std::function<QDateTime()> clockSource;
}  // namespace

QDateTime now() { return clockSource ? clockSource() : QDateTime::currentDateTime(); }

void setClock(std::function<QDateTime()> source) { clockSource = std::move(source); }

}  // namespace platform
