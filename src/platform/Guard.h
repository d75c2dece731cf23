#pragma once
// The last-resort guard: no failure may leave an event handler, slot, timer
// tick, paint or menu action. Each such body runs inside guard(), which turns
// an escaping failure into the program's last-resort message and returns.

#include <exception>
#include <functional>
#include <stdexcept>

#include <QString>

namespace platform {

// A needed object is missing. Thrown where a reference would otherwise be
// followed while empty.
class NilObject : public std::runtime_error {
 public:
  explicit NilObject(const char* what = "missing object") : std::runtime_error(what) {}
};

// The message the program shows for a failure, chosen by its kind.
QString lastResortMessage(std::exception_ptr failure);

// Shows the last-resort message for a failure through the prompts layer.
// Never throws.
void reportFailure(std::exception_ptr failure) noexcept;

// Runs body; a failure that escapes it is reported and swallowed. Returns
// true when body finished normally.
bool guard(const std::function<void()>& body) noexcept;

// Runs body and returns its result, or fallback when it failed (reported).
template <class T, class F>
T guardValue(T fallback, F&& body) noexcept {
  T result = fallback;
  guard([&] { result = body(); });
  return result;
}

}  // namespace platform
