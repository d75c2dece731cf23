/*
 * Implements the scripted prompts and the office window double. Each prompt call records what was
 * shown before answering from its queue, so a test can check both. An empty queue gives Action for
 * messages and an empty path for file dialogs.
 */
#include "support/Fakes.h"

#include "model/Globals.h"

namespace testing_support {

platform::Choice FakePrompts::show(const platform::Message& m) {
  shown.push_back(m);
  // onShow runs before an answer is taken from the queue.
  if (onShow) onShow(m);
  if (answers.empty()) return platform::Choice::Action;
  const platform::Choice c = answers.front();
  answers.pop_front();
  return c;
}

QStringList FakePrompts::messages() const {
  QStringList out;
  for (const auto& m : shown) out << m.message;
  return out;
}

namespace {
QString nextFile(std::deque<QString>& files) {
  // Open, save and folder dialogs share this single queue of replies, taken in call order.
  if (files.empty()) return {};
  QString f = files.front();
  files.pop_front();
  return f;
}
}  // namespace

QString FakePrompts::openFile(const QString& caption, const QString& prompt, const QString& folder,
                              const QString& filter) {
  dialogs.push_back({QStringLiteral("open"), caption, folder, filter, prompt});
  return nextFile(files);
}

QString FakePrompts::saveFile(const QString& caption, const QString& prompt, const QString& suggestedPath,
                              const QString& filter) {
  // For a save, the folder slot of the record holds the suggested path.
  dialogs.push_back({QStringLiteral("save"), caption, suggestedPath, filter, prompt});
  return nextFile(files);
}

QString FakePrompts::chooseFolder(const QString& caption, const QString& folder) {
  dialogs.push_back({QStringLiteral("folder"), caption, folder, QString(), QString()});
  return nextFile(files);
}

FakeOffice::FakeOffice() {
  Globals::InstallOfficeWindow([this]() -> OfficeServices* { return this; });
}

FakeOffice::~FakeOffice() { Globals::InstallOfficeWindow(nullptr); }

}  // namespace testing_support
