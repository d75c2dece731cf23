#pragma once
// Test doubles for the services the model calls: the prompts, which record
// every box and dialog and answer as the test scripted, and a stand-in office
// window. They need no widgets, so model tests can use them.

#include <deque>
#include <functional>
#include <vector>

#include <QStringList>

#include "model/OfficeServices.h"
#include "platform/Prompts.h"

namespace testing_support {

// Records every box and dialog. Answers come from queues; when a queue is
// empty a box answers Action and a dialog is cancelled.
class FakePrompts final : public platform::Prompts {
 public:
  FakePrompts() { platform::setPrompts(this); }
  ~FakePrompts() override { platform::setPrompts(nullptr); }

  platform::Choice show(const platform::Message& m) override;
  QString openFile(const QString& caption, const QString& prompt, const QString& folder,
                   const QString& filter) override;
  QString saveFile(const QString& caption, const QString& prompt, const QString& suggestedPath,
                   const QString& filter) override;
  QString chooseFolder(const QString& caption, const QString& folder) override;

  std::vector<platform::Message> shown;  // every box, in order
  QStringList messages() const;          // their main texts
  std::deque<platform::Choice> answers;  // scripted box answers
  std::deque<QString> files;             // scripted dialog answers ("" cancels)
  struct Dialog { QString kind, caption, start, filter, prompt; };
  std::vector<Dialog> dialogs;           // every file dialog, in order
  std::function<void(const platform::Message&)> onShow;  // runs before answering
};

// A stand-in office window for model tests.
class FakeOffice final : public OfficeServices {
 public:
  FakeOffice();
  ~FakeOffice() override;
  void Show() override { ++shows; }
  void Refresh() override { ++refreshes; }
  QString Title() const override { return title; }
  void SetTitle(const QString& t) override { title = t; }
  qint64 Left() const override { return left; }
  qint64 Width() const override { return width; }
  void RefreshNewBtn() override { ++newBtnRefreshes; }

  int shows = 0, refreshes = 0, newBtnRefreshes = 0;
  QString title = QStringLiteral("Marlet - Untitled1");
  qint64 left = 0, width = 1024;
};

}  // namespace testing_support
