#pragma once
// Doubles for what the desktop does with links, documents and the page
// set-up: they record what the program hands over and answer as scripted.

#include <deque>
#include <optional>
#include <vector>

#include <QPageLayout>
#include <QPageSize>
#include <QUrl>

#include "platform/widgets/PageSetupDialog.h"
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

// Records the layout each page-setup dialog starts from. A scripted answer
// confirms with its layout; nullopt (or an empty script) cancels.
class FakePageSetupDialog final : public platform::PageSetupDialog {
 public:
  FakePageSetupDialog() { platform::setPageSetupDialog(this); }
  ~FakePageSetupDialog() override { platform::setPageSetupDialog(nullptr); }
  FakePageSetupDialog(const FakePageSetupDialog&) = delete;
  FakePageSetupDialog& operator=(const FakePageSetupDialog&) = delete;

  bool run(QPageLayout& layout, QWidget*) override {
    shownWith.push_back(layout);
    if (answers.empty()) return false;
    const std::optional<QPageLayout> answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    layout = *answer;
    return true;
  }
  QPageLayout defaultLayout() override { return defaults; }

  QPageLayout defaults{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)};
  std::deque<std::optional<QPageLayout>> answers;
  std::vector<QPageLayout> shownWith;
};

}  // namespace testing_support
