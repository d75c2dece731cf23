#pragma once
// Doubles for what the desktop does with links and documents: they record
// what the program hands over and answer as scripted.

#include <vector>

#include <QUrl>

#include "platform/widgets/UrlOpener.h"

namespace testing_support {

// Records every address handed to the desktop.
class FakeUrlOpener final : public platform::UrlOpener {
 public:
  FakeUrlOpener() { platform::setUrlOpener(this); }
  ~FakeUrlOpener() override { platform::setUrlOpener(nullptr); }
  FakeUrlOpener(const FakeUrlOpener&) = delete;
  FakeUrlOpener& operator=(const FakeUrlOpener&) = delete;

  bool openUrl(const QUrl& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<QUrl> opened;
};

}  // namespace testing_support
