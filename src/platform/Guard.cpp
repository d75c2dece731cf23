/*
 * Turns any exception that escapes a guarded body into a message chosen by the exception's type,
 * and shows it as a stop prompt. A static flag keeps a failure raised while that prompt is open
 * from opening a second prompt.
 */
#include "platform/Guard.h"

#include <new>

#include <QDebug>

#include "platform/Prompts.h"

namespace platform {

QString lastResortMessage(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::out_of_range&) {
    return QStringLiteral("The program has accessed non-existant data storage.");
  } catch (const std::bad_alloc&) {
    return QStringLiteral("The program has run out of memory.");
  } catch (const NilObject&) {
    return QStringLiteral(
        "The program is missing a needed item. Contact Vorn Software and tell them where it is happening.");
  } catch (...) {
  }
  // A null failure, or any type not caught above, ends here.
  return QStringLiteral("The program has encountered an unknown error.");
}

void reportFailure(std::exception_ptr failure) noexcept {
  // Set while a prompt is showing. A nested call only logs and returns before the reset below, so
  // only the outer call clears the flag.
  static bool reporting = false;
  try {
    const QString text = lastResortMessage(failure);
    if (reporting) {
      // A failure while the message of another is showing: say it once, quietly.
      qWarning().noquote() << "Marlet:" << text;
      return;
    }
    reporting = true;
    Message m;
    m.message = text;
    m.icon = MessageIcon::Stop;
    prompts().show(m);
  } catch (...) {
  }
  reporting = false;
}

bool guard(const std::function<void()>& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    reportFailure(std::current_exception());
    return false;
  }
}

}  // namespace platform
