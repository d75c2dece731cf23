#pragma once
// A double of the modal runner: records the windows shown modally and drives
// each as the test scripted, instead of entering a nested event loop.

#include <deque>
#include <functional>

#include <QStringList>
#include <QWidget>

#include "platform/widgets/ModalRunner.h"

namespace testing_support {

// Records the windows shown modally. The scripted action drives the window
// (clicks, keys); afterwards the runner closes it if it is still open.
class FakeModalRunner final : public platform::ModalRunner {
 public:
  FakeModalRunner() { platform::setModalRunner(this); }
  ~FakeModalRunner() override { platform::setModalRunner(nullptr); }
  FakeModalRunner(const FakeModalRunner&) = delete;
  FakeModalRunner& operator=(const FakeModalRunner&) = delete;
  int runModal(QWidget* window) override;

  QStringList titles;                                // window titles, in order
  std::deque<std::function<void(QWidget*)>> script;  // one step per modal window
  std::function<void(QWidget*)> always;              // used when the script is empty
};

}  // namespace testing_support
