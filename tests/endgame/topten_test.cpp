// The end-of-game windows: "Top Ten Entry", where the player names a company
// that made the table, and "Top Ten Companies", which lists the table with
// the year's result and prints the auditor's report once the game is over.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "endgame/EndOfGame.h"
#include "endgame/TopTenNameWnd.h"
#include "endgame/TopTenWindow.h"
#include "platform/widgets/Canvas.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "model/Services.h"
#include "model/rules/EndOfYearRating.h"
#include "platform/widgets/WindowKit.h"
#include "support/FakeScreen.h"
#include "support/FakeWeeklyServices.h"
#include "support/Fakes.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/StrayWindows.h"

namespace {

using testing_support::closeStrayWindows;

class EndOfGameWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState::ResetToLaunchValues();
    Globals::ResetToLaunchValues();
    for (auto& row : Preferences::TopTen) row.fill(QString());
    Preferences::CompanyName = QStringLiteral("Revov Adiduvira");
    office.left = 100;
    office.width = 1024;
  }
  void TearDown() override { closeStrayWindows(); }

  testing_support::FakeScreen screen{QRect(-2000, 0, 5000, 1080)};
  testing_support::FakeOffice office;
  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
};

// The name window as the rating opens it, with the real end-of-game services.
class NameEntry : public EndOfGameWindows {
 protected:
  void SetUp() override {
    EndOfGameWindows::SetUp();
    Globals::InstallEndOfGame(&EndOfGame::instance());
  }
  void TearDown() override {
    Globals::InstallEndOfGame(nullptr);
    EndOfGameWindows::TearDown();
  }
  // Asks for a name; the player types text and ends the window by finish.
  QString ask(const QString& text, const std::function<void(TopTenNameWnd*)>& finish) {
    runner.script.push_back([&](QWidget* w) {
      auto* window = qobject_cast<TopTenNameWnd*>(w);
      ASSERT_NE(window, nullptr);
      // Each character as a key of its own, those beyond ASCII too.
      for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window->TopTenEF(), Qt::Key_unknown, QString(c), Qt::NoModifier);
      finish(window);
    });
    Globals::AskTopTenName();
    return Globals::TopTenName;
  }
  static void clickDone(TopTenNameWnd* w) { QTest::mouseClick(w->DoneBtn(), Qt::LeftButton); }
};

TEST_F(NameEntry, TheWindowAsItOpens) {
  runner.script.push_back([](QWidget* w) {
    auto* window = qobject_cast<TopTenNameWnd*>(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(503, 174));
    EXPECT_TRUE(window->isModal());
    // Centred over the office, cut toward zero: (1024 - 503) / 2 + 100.
    EXPECT_EQ(window->x(), 360);
    EXPECT_EQ(window->TopTenEF()->text(), "");
    EXPECT_TRUE(window->DoneBtn()->isDefault());
    EXPECT_EQ(window->DoneBtn()->geometry(), QRect(414, 134, 69, 20));
    EXPECT_EQ(window->TopTenEF()->geometry(), QRect(203, 85, 280, 22));
    EXPECT_EQ(window->StaticText2()->text(), "Top Ten Name:");
    EXPECT_TRUE(window->StaticText1()->text().startsWith("You have made the Top Ten List."));
  });
  Globals::AskTopTenName();
  EXPECT_EQ(runner.titles, QStringList{"Top Ten Entry"});
}

TEST_F(NameEntry, TheIconStandsBesideTheTextAndAMissingOneLeavesItsPlaceEmpty) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  for (const QString& folder : {QStringLiteral(MARLET_SOURCE_DIR "/resources"), empty.path()}) {
    Resources::SetFolder(folder);
    Resources::ResetCaches();
    const bool missing = Resources::MLIcon64().isNull();
    EXPECT_EQ(missing, folder == empty.path());
    runner.script.push_back([&](QWidget* w) {
      auto* window = qobject_cast<TopTenNameWnd*>(w);
      ASSERT_NE(window, nullptr);
      const QImage drawn = window->grab().toImage();
      const QPoint middle = window->Canvas1()->geometry().center();
      // The icon's middle is drawn; without it the canvas shows the window
      // as it is beside the canvas.
      EXPECT_EQ(drawn.pixelColor(middle) == drawn.pixelColor(10, 10), missing) << folder.toStdString();
      QTest::mouseClick(window->DoneBtn(), Qt::LeftButton);
    });
    Globals::AskTopTenName();
    EXPECT_TRUE(prompts.shown.empty());
  }
  Resources::SetFolder(QString());
  Resources::ResetCaches();
}

TEST_F(NameEntry, DoneStoresTheNameForTheTable) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"", "Revov Adiduvira"},
      {"Hitchcock Computers", "Revov Adiduvira"},
      {"Dickens Trading", "Revov Adiduvira"},
      {"acme computers", "Acme Computers"},
      {"ACME COMPUTERS", "Acme Computers"},
      {"   ", "Revov Adiduvira"},  // left blank, as the window says
      {"\xE3\x85\xA4\xE3\x85\xA4", "Revov Adiduvira"},  // Hangul fillers show nothing either
      {"\xE2\xA0\x80\xE2\xA0\x80", "Revov Adiduvira"},  // nor do blank Braille cells
  };
  for (const auto& c : cases) {
    Globals::TopTenName = QStringLiteral("Earlier Name");
    EXPECT_EQ(ask(QString::fromUtf8(c.typed), clickDone), QString::fromUtf8(c.stored)) << c.typed;
  }
  // Return presses Done, and each asking has a new, empty window.
  EXPECT_EQ(ask(QStringLiteral("byte size"), [](TopTenNameWnd* w) { QTest::keyClick(w->TopTenEF(), Qt::Key_Return); }),
            "Byte Size");
  EXPECT_EQ(runner.titles.size(), 9);
}

// The field takes as many whole characters as the table keeps, typed or
// pasted: an emoji is never cut in two.
TEST_F(NameEntry, TheFieldTakesWholeCharactersAsFarAsTheTableKeepsThem) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const struct {
    const char* name;
    std::function<void(QLineEdit*)> edit;
    QString stored;
  } cases[] = {
      {"255 emoji typed, and one more",
       [&](QLineEdit* f) {
         for (int i = 0; i < 256; ++i) QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, smile, Qt::NoModifier);
       },
       smile.repeated(255)},
      {"256 emoji pasted", [&](QLineEdit* f) { f->insert(smile.repeated(256)); }, smile.repeated(255)},
      {"a letter, then 255 emoji pasted", [&](QLineEdit* f) { f->insert("x"); f->insert(smile.repeated(255)); },
       "X" + smile.repeated(254)},
  };
  for (const auto& c : cases) {
    runner.script.push_back([&](QWidget* w) {
      auto* window = qobject_cast<TopTenNameWnd*>(w);
      ASSERT_NE(window, nullptr);
      c.edit(window->TopTenEF());
      EXPECT_TRUE(window->TopTenEF()->text().isValidUtf16()) << c.name;
      clickDone(window);
    });
    Globals::AskTopTenName();
    EXPECT_EQ(Globals::TopTenName, c.stored) << c.name;
  }
}

TEST_F(NameEntry, TheCloseBoxGivesTheCompanysNameAndEscapeDoesNothing) {
  Globals::TopTenName = QStringLiteral("Last Year's Winner");
  const QString stored = ask(QStringLiteral("acme"), [](TopTenNameWnd* w) {
    QTest::keyClick(w->TopTenEF(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->close();  // the close box
  });
  EXPECT_EQ(stored, "Revov Adiduvira");
}

TEST_F(NameEntry, AQualifyingYearIsListedUnderTheNameTyped) {
  Preferences::TopTen[0][0] = QStringLiteral("Orbit");
  Preferences::TopTen[0][1] = QStringLiteral("91,300");
  runner.script.push_back([](QWidget* w) {
    auto* window = qobject_cast<TopTenNameWnd*>(w);
    QTest::keyClicks(window->TopTenEF(), QStringLiteral("circuit kids"));
    QTest::mouseClick(window->DoneBtn(), Qt::LeftButton);
  });
  GameState::RateCompany(Preferences::CompanyName, 60000);
  EXPECT_EQ(Preferences::TopTen[1][0], "Circuit Kids");
  EXPECT_EQ(Preferences::TopTen[1][1], "60,000");
  EXPECT_EQ(Preferences::TopTen[0][0], "Orbit");
  EXPECT_TRUE(GameState::ResultText.startsWith("Congratulations Revov Adiduvira has made"));
}

// The table window, opened as the menu or the end of the year opens it.
class TopTen : public EndOfGameWindows {
 protected:
  TopTenWindow* open() {
    TopTenWindow* w = TopTenWindow::instance();
    w->show();
    return w;
  }
  static QStringList column(const TopTenWindow* w, int c) {
    QStringList cells;
    for (int row = 0; row < w->TopTenListBox()->rowCount(); ++row) {
      const QTableWidgetItem* item = w->TopTenListBox()->item(row, c);
      cells << (item ? item->text() : QStringLiteral("<none>"));
    }
    return cells;
  }
  testing_support::FakeEndOfGame endOfGame;
};

TEST_F(TopTen, RowsStandByCapitalHighestFirstAsStored) {
  const char* const capitals[] = {"95,000", "950", "1,200,000", "999,999", "110,000"};
  for (qint64 row = 0; row < 5; ++row) {
    Preferences::TopTen[row][0] = QStringLiteral("Company %1").arg(row);
    Preferences::TopTen[row][1] = QString::fromUtf8(capitals[std::size_t(row)]);
  }
  TopTenWindow* w = open();
  EXPECT_EQ(column(w, 1), QStringList({"1,200,000", "999,999", "110,000", "95,000", "950", "", "", "", "", ""}));
  EXPECT_EQ(column(w, 0).mid(0, 6),
            QStringList({"Company 2", "Company 3", "Company 4", "Company 0", "Company 1", ""}));

  // A click on a heading sorts nothing.
  QHeaderView* heading = w->TopTenListBox()->horizontalHeader();
  QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                    QPoint(heading->sectionViewportPosition(0) + 5, heading->height() / 2));
  EXPECT_EQ(column(w, 1).first(), "1,200,000");
}

TEST_F(TopTen, TheListAndItsColumns) {
  TopTenWindow* w = open();
  EXPECT_EQ(w->size(), QSize(506, 323));
  QTableWidget* list = w->TopTenListBox();
  EXPECT_EQ(list->geometry(), QRect(20, 14, 462, 197));
  EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Company");
  EXPECT_EQ(list->horizontalHeaderItem(1)->text(), "Capital");
  EXPECT_NEAR(list->columnWidth(0) / double(list->columnWidth(0) + list->columnWidth(1)), 0.7, 0.02);
  // A new table: ten rows, every cell empty.
  EXPECT_EQ(list->rowCount(), 10);
  EXPECT_EQ(column(w, 0), QStringList(10, QString()));
  EXPECT_EQ(column(w, 1), QStringList(10, QString()));
  EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(TopTen, ThePrintButtonAndTheResultFollowTheGameAtOpening) {
  // During play: no Print button and no result.
  TopTenWindow* w = open();
  EXPECT_FALSE(w->PrintBtn()->isVisible());
  EXPECT_EQ(w->ResultStaticText()->text(), "");
  w->close();
  closeStrayWindows();

  // At the end of the year: the rating's sentence and a Print button that
  // prints the report each time it is pressed, the window staying open.
  GameState::GameDone = true;
  GameState::ResultText = QStringLiteral("With Capital of £50000, Revov Adiduvira, made the competition look "
                                         "over their shoulder.");
  w = open();
  ASSERT_TRUE(w->PrintBtn()->isVisible());
  EXPECT_EQ(w->PrintBtn()->text(), "Print Auditor's Report");
  EXPECT_EQ(w->ResultStaticText()->text(), GameState::ResultText);
  QTest::mouseClick(w->PrintBtn(), Qt::LeftButton);
  QTest::mouseClick(w->PrintBtn(), Qt::LeftButton);
  EXPECT_EQ(endOfGame.prints, 2);
  EXPECT_TRUE(w->isVisible());
  QTest::mouseClick(w->ContinueBtn(), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(TopTen, StandsCentredOverTheOfficeCutTowardZero) {
  const struct {
    qint64 left, width, expected;
  } cases[] = {{100, 1024, 359}, {100, 1023, 358}, {-300, 801, -152}};
  for (const auto& c : cases) {
    office.left = c.left;
    office.width = c.width;
    TopTenWindow* w = open();
    EXPECT_EQ(w->x(), c.expected) << c.left << " " << c.width;
    closeStrayWindows();
  }
}

}  // namespace
