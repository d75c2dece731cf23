#pragma once
// The date and time of day. Greetings and dates shown to the player read
// them here, so tests can fix the moment.

#include <functional>

#include <QDateTime>

namespace platform {

// The current local date and time.
QDateTime now();

// Tests replace the source of the time; an empty function restores the real one.
void setClock(std::function<QDateTime()> source);

}  // namespace platform
