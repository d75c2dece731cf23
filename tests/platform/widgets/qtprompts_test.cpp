// The real file dialogs: they show their prompt above the list, start where
// they are told and give back the file the player chose.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/FileNames.h"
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

// What became of a click on the save dialog's Save button.
struct SaveClick {
  QString nameShown;  // the name field as the dialog opened
  QString question;   // a box that came up (replace a file?), answered No
  bool stayedOpen = false;
};

// Clicks the Save button as the player does once the dialog shows; a box that
// comes up is answered No, and a dialog that then stays open is cancelled.
void clickSaveWhenShown(SaveClick& click) {
  whenDialogShows([&click](QFileDialog& d) {
    const auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    click.nameShown = name ? name->text() : QString();
    auto* buttons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (!save) {
      d.reject();
      return;
    }
    auto* watch = new QTimer(&d);
    QObject::connect(watch, &QTimer::timeout, watch, [&click] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        click.question = box->text();
        box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
      }
    });
    watch->start(10);
    save->click();
    watch->stop();
    if (d.isVisible()) {
      click.stayedOpen = true;
      d.reject();
    }
  });
}

}  // namespace

// The names the game suggests for the accounts sheet and the business log,
// made from company names that hold what the name field of the real dialog
// might read as more than a name: each is saved under exactly the name
// suggested, and the sheet and the log of one company lie side by side.
TEST(QtFileDialogs, SaveUnderExactlyTheNameTheGameSuggests) {
  const QString companies[] = {
      QStringLiteral("Best \"Buy\" Co"),
      QStringLiteral("Joe\"s Co"),
      QStringLiteral("\"Quoted\""),
      QString::fromUtf8("Best \u201CBuy\u201D \u201EGut\u201C \uFF02Wide\uFF02 Co"),
      QStringLiteral(":Co"),
      QStringLiteral(":/Co"),
      QStringLiteral("Co: Ltd"),
      QStringLiteral("~"),
      QStringLiteral("~root"),
      QStringLiteral("\\Back\\slash"),
      QStringLiteral("*Star?Co;[1]"),
      QStringLiteral("$HOME %41 #1"),
      QStringLiteral("A..B.."),
      QStringLiteral("  Blanks  "),
  };
  platform::QtPrompts prompts;
  for (const QString& company : companies) {
    SCOPED_TRACE(company.toStdString());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& suffix : {QStringLiteral(" Spreadsheet.txt"), QStringLiteral(" Log.txt")}) {
      SCOPED_TRACE(suffix.toStdString());
      const QString suggested = platform::suggestedFileName(company, suffix);
      SaveClick click;
      clickSaveWhenShown(click);
      const QString chosen = prompts.saveFile(QStringLiteral("Save"), QString(), folder.filePath(suggested), QString());
      EXPECT_EQ(click.nameShown, suggested);
      EXPECT_EQ(click.question, "");
      EXPECT_FALSE(click.stayedOpen);
      EXPECT_EQ(chosen, folder.filePath(suggested));
      QFile file(chosen);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << chosen.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{platform::suggestedFileName(company, QStringLiteral(" Log.txt")),
                           platform::suggestedFileName(company, QStringLiteral(" Spreadsheet.txt"))}));
  }
}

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
