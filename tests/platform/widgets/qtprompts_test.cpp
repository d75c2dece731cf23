// The real file dialogs: they show their prompt above the list, start where
// they are told and give back the file the player chose.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/widgets/QtPrompts.h"

namespace {

// Runs `step` on the file dialog once it is shown modally.
void whenDialogShows(std::function<void(QFileDialog&)> step) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    step(*dialog);
  });
  poll->start(10);
}

}  // namespace

TEST(QtFileDialogs, ShowTheirPromptAndReturnTheChoice) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString filter = QStringLiteral("Marlet Saved Game (*.marlet)");
  platform::QtPrompts prompts;

  struct Seen {
    QString title, prompt, name, folder;
    bool promptAboveList = false;
  } seen;
  auto look = [&seen](QFileDialog& d) {
    seen.title = d.windowTitle();
    const auto* label = d.findChild<QLabel*>(QStringLiteral("PromptLabel"));
    seen.prompt = label && label->isVisible() ? label->text() : QString();
    const auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    seen.name = name ? name->text() : QString();
    seen.folder = d.directory().absolutePath();
    const QWidget* list = d.findChild<QWidget*>(QStringLiteral("listView"));
    seen.promptAboveList = label && list && label->mapTo(&d, QPoint(0, label->height())).y() <=
                                                list->mapTo(&d, QPoint(0, 0)).y();
  };

  whenDialogShows([&](QFileDialog& d) {
    look(d);
    static_cast<QDialog&>(d).accept();  // as the Save button does
  });
  const QString saved = prompts.saveFile(QStringLiteral("Save Game"), QStringLiteral("Save current game:"),
                                         folder.filePath(QStringLiteral("Untitled1.marlet")), filter);
  EXPECT_EQ(seen.title, "Save Game");
  EXPECT_EQ(seen.prompt, "Save current game:");
  EXPECT_TRUE(seen.promptAboveList);
  EXPECT_EQ(seen.name, "Untitled1.marlet");
  EXPECT_EQ(seen.folder, folder.path());
  EXPECT_EQ(saved, folder.filePath(QStringLiteral("Untitled1.marlet")));

  seen = {};
  whenDialogShows([&](QFileDialog& d) {
    look(d);
    d.reject();
  });
  const QString opened = prompts.openFile(QStringLiteral("Open Game"), QStringLiteral("Open a previously saved game."),
                                          folder.path(), filter);
  EXPECT_EQ(seen.title, "Open Game");
  EXPECT_EQ(seen.prompt, "Open a previously saved game.");
  EXPECT_TRUE(seen.promptAboveList);
  EXPECT_EQ(seen.folder, folder.path());
  EXPECT_EQ(opened, "") << "cancelled";
}
