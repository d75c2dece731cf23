#include "records/NewsWindow.h"

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/widgets/PlainDialog.h"

NewsWindow::NewsWindow(QWidget* parent) : PlainDialog(parent) {
  const qint64 story = GameState::CurrentNewsStory;
  const bool have = story >= 0 && story < static_cast<qint64>(Globals::NewsHeadlines.size()) &&
                    story < static_cast<qint64>(Globals::NewsStories.size());
  const QString paper = Preferences::NewspaperName.isEmpty() ? QStringLiteral("The Daily Byte") : Preferences::NewspaperName;
  const QString headline = have ? Globals::NewsHeadlines.at(static_cast<size_t>(story)) : paper;
  const QString body = have ? Globals::NewsStories.at(static_cast<size_t>(story))
                            : QStringLiteral("No story has come in from the newsroom this week.");
  platform::BuildPlainPage(this, QString(), 520, 442, headline, body, false);
  setWindowTitle(QString());
}
