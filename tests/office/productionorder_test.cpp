// The production order of the office: typed into the order field and placed
// with Return or Enter, or from the production hot spot; weighed against the
// staff and the parts in store, then built by the production centre.

#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/widgets/WindowKit.h"
#include "office/HotSpotClass.h"
#include "office/MaskedField.h"
#include "office/Office1024Window.h"
#include "office/ProductionOrder.h"
#include "scenes/ProductionWindow.h"
#include "support/Fakes.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/ProductionSupport.h"

using namespace testing_support;

namespace {

enum class Path { HotSpot, Return, Enter };

const char* pathName(Path p) {
  switch (p) {
    case Path::HotSpot: return "hot spot";
    case Path::Return: return "Return";
    case Path::Enter: return "Enter";
  }
  return "";
}

const QString kWarning =
    QStringLiteral("You have exceeded your staff production potential, production failure rate is at risk!");
const QString kQuestion = kWarning + QStringLiteral("\n\nDo you still want to use this quantity?");

class ProductionOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartNewCompany();
    Preferences::ProductionSpeed = 2;
    Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
    Resources::ResetCaches();
    office = new Office1024Window();
    office->move(40, 30);
    Globals::InstallOfficeWindow([this]() -> OfficeServices* { return office.data(); });
    // Each production centre shown is counted to its end and left by Continue.
    runner.always = [this](QWidget* shown) {
      auto* scene = qobject_cast<ProductionWindow*>(shown);
      ASSERT_NE(scene, nullptr);
      Seen seen;
      seen.left = scene->x();
      seen.centred = platform::CentredLeft(office->Left(), office->Width(), scene->width());
      seen.ticks = RunSceneToEnd(*scene);
      seen.passed = scene->UnitsPassedStaticText()->text();
      seen.failed = scene->UnitsFailedStaticText()->text();
      seen.failure = scene->ProductionFailurePctStaticText()->text();
      scenes.push_back(seen);
      if (closeScene) closeScene(*scene);
      else QTest::mouseClick(scene->ContinueBtn(), Qt::LeftButton);
    };
    prompts.answers.clear();
  }
  void TearDown() override {
    Globals::InstallOfficeWindow(nullptr);
    delete office.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Resources::SetFolder(QString());
    Resources::ResetCaches();
  }

  MaskedField& field() { return *office->ProductionOrderEditField(); }

  // Types the order into an emptied field, as the player would.
  void type(const QString& order) {
    field().clear();
    QTest::keyClicks(&field(), order);
  }

  // Places the typed order by one of the paths; for the key paths, whether
  // the key was consumed.
  bool place(Path path) {
    switch (path) {
      case Path::HotSpot:
        QTest::mouseClick(office->ProductionHotSpot(), Qt::LeftButton, {}, QPoint(5, 5));
        return false;
      case Path::Return: return ProductionOrder::keyDown(*office, ProductionOrder::kReturnKey);
      case Path::Enter: return ProductionOrder::keyDown(*office, ProductionOrder::kEnterKey);
    }
    return false;
  }

  void order(const QString& units, Path path) {
    type(units);
    place(path);
  }

  struct Seen {
    qint64 left = 0, centred = 0;
    int ticks = 0;
    QString passed, failed, failure;
  };
  FakePrompts prompts;
  FakeModalRunner runner;
  QPointer<Office1024Window> office;
  std::vector<Seen> scenes;
  std::function<void(ProductionWindow&)> closeScene;
};

}  // namespace

// A new game's first orders: one built, one over capacity and refused for
// parts (its morale cut stays), one built from what is left.
TEST_F(ProductionOrderTest, FirstWeekOfANewGame) {
  ASSERT_EQ(GameState::CurrentStaffCapability, 24);
  office->show();  // placed where the window system puts it
  ASSERT_TRUE(QTest::qWaitForWindowExposed(office));
  type(QStringLiteral("10"));
  QTest::keyClick(&field(), Qt::Key_Return);
  ASSERT_EQ(runner.titles, QStringList{"Computer Production Centre"});
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0].ticks, 11);
  EXPECT_EQ(scenes[0].passed, "8");
  EXPECT_EQ(scenes[0].failed, "2");
  EXPECT_EQ(scenes[0].failure, "20%");
  EXPECT_EQ(scenes[0].left, scenes[0].centred) << "centred over the office";
  EXPECT_EQ(GameState::CurrentStock, 8);
  EXPECT_EQ(GameState::CurrentProductionPotential, 10);
  EXPECT_EQ(office->StockStaticText()->text(), "8");
  EXPECT_EQ(office->ProductionPotentialStaticText()->text(), "10");
  const qint64 parts[] = {10, 10, 40, 30, 10, 10, 10, 30};
  for (qint64 i = 0; i < 8; ++i) EXPECT_EQ(GameState::PartsInventory[i], parts[i]) << "part " << i;
  EXPECT_EQ(field().text(), "0");
  EXPECT_EQ(field().selectedText(), "0");
  EXPECT_TRUE(Globals::gsavegame);
  EXPECT_TRUE(prompts.shown.empty());

  order(QStringLiteral("17"), Path::HotSpot);
  EXPECT_EQ(prompts.messages(),
            (QStringList{kWarning, "With the current inventory of parts, you can only produce 10 units."}));
  EXPECT_NEAR(GameState::CurrentMorale, 0.52136, 1e-12);
  EXPECT_EQ(GameState::CurrentMoraleDescription, "Okay");
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, 10);
  EXPECT_EQ(runner.titles.size(), 1);

  type(QStringLiteral("10"));
  QTest::keyClick(&field(), Qt::Key_Return);
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[1].passed, "7");
  EXPECT_EQ(scenes[1].failed, "3");
  EXPECT_EQ(scenes[1].failure, "30%");
  EXPECT_EQ(GameState::ProductionPassed[0], 15);
  EXPECT_EQ(GameState::ProductionFailed[0], 5);
  EXPECT_EQ(GameState::CurrentStock, 15);
  EXPECT_EQ(GameState::CurrentProductionPotential, 0);
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, 20);
}

// The Enter key of the keypad places an order as Return does.
TEST_F(ProductionOrderTest, EnterKeyPlacesTheOrder) {
  type(QStringLiteral("4"));
  QTest::keyClick(&field(), Qt::Key_Enter);
  EXPECT_EQ(runner.titles, QStringList{"Computer Production Centre"});
  EXPECT_EQ(GameState::ProductionPassed[0] + GameState::ProductionFailed[0], 4);
}

// Closed by Escape or its close box, the centre still recounts the parts, so
// the next order is measured against what is really left.
TEST_F(ProductionOrderTest, ClosingTheCentreEarlyStillRecountsParts) {
  struct Way { const char* what; std::function<void(ProductionWindow&)> close; };
  const Way ways[] = {
      {"Escape", [](ProductionWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"close box", [](ProductionWindow& w) { w.close(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    StartNewCompany();
    prompts.shown.clear();
    closeScene = way.close;
    order(QStringLiteral("10"), Path::Return);
    EXPECT_EQ(GameState::CurrentProductionPotential, 10);
    EXPECT_EQ(office->ProductionPotentialStaticText()->text(), "10");
    order(QStringLiteral("11"), Path::Return);
    EXPECT_EQ(prompts.messages(), QStringList{"With the current inventory of parts, you can only produce 10 units."});
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 10);
  }
}

TEST_F(ProductionOrderTest, NothingToProduce) {
  for (Path path : {Path::HotSpot, Path::Return, Path::Enter}) {
    for (const char* typed : {"", "0"}) {
      SCOPED_TRACE(std::string(pathName(path)) + " with \"" + typed + "\"");
      prompts.shown.clear();
      Globals::gsavegame = false;
      type(QString::fromLatin1(typed));
      EXPECT_FALSE(place(path));
      EXPECT_EQ(prompts.messages(), QStringList{"Enter the number of units to produce."});
      EXPECT_EQ(field().text(), typed);
      EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
      EXPECT_FALSE(Globals::gsavegame);
    }
  }
  EXPECT_TRUE(runner.titles.isEmpty());
}

// The week's running total is what is weighed against the staff: strictly
// more than 1.1 x capability warns.
TEST_F(ProductionOrderTest, CapabilityTestWeighsTheWeeksOrders) {
  struct Case { const char* what; qint64 earlier, units; bool warns; double factor; };
  const Case cases[] = {
      {"22 of capability 20", 0, 22, false, 1.0},
      {"23 of capability 20", 0, 23, true, 0.8},
      {"10 after 15", 15, 10, true, 0.8},  // total 25; ratio 20 / 10 = 2
  };
  for (Path path : {Path::HotSpot, Path::Return}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(pathName(path)) + ": " + c.what);
      StartNewCompany();
      SetCapability(20);
      GameState::InitPartsInventory(100);
      GameState::CalculateProductionPotential();
      GameState::CurrentMorale = 0.65;
      Globals::ppcumulativeweeklytotal = c.earlier;
      prompts.shown.clear();
      order(QString::number(c.units), path);
      const QStringList expected = c.warns ? QStringList{path == Path::HotSpot ? kWarning : kQuestion} : QStringList{};
      EXPECT_EQ(prompts.messages(), expected);
      EXPECT_NEAR(GameState::CurrentMorale, 0.65 * c.factor, 1e-12);
      EXPECT_EQ(Globals::ppcumulativeweeklytotal, c.earlier + c.units);
    }
  }
  // The Return path asks; the hot-spot path only tells.
  EXPECT_EQ(prompts.shown.at(0).icon, platform::MessageIcon::Question);
  EXPECT_EQ(prompts.shown.at(0).actionCaption, "Yes");
  EXPECT_EQ(prompts.shown.at(0).cancelCaption, "No");
}

// The morale cut an over-capacity order costs: a factor by the ratio of
// capability to this order alone.
TEST_F(ProductionOrderTest, MoralePenalty) {
  struct Case { qint64 capability; double morale; qint64 units; double after; const char* words; };
  const Case cases[] = {
      {20, 0.9, 30, 0.54, "Okay"},  // ratio 0.67: 0.6
      {20, 0.9, 40, 0.36, "Low"},   // ratio 0.5: 0.4
      {24, 0.65, 30, 0.52, "Okay"}, // ratio 0.8: 0.8
      {24, 0.65, 35, 0.39, "Low"},
      {24, 0.65, 40, 0.26, "Very Low"},  // ratio 0.6: 0.4
      {20, 0.9, 23, 0.72, "High"},
      {24, -2.6068, 30, 0.2, "Very Low"},  // still negative: 0.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    StartNewCompany();
    SetCapability(c.capability);
    GameState::CurrentMorale = c.morale;
    GameState::InitPartsInventory(0);
    GameState::CurrentProductionPotential = 0;
    order(QString::number(c.units), Path::HotSpot);
    EXPECT_NEAR(GameState::CurrentMorale, c.after, 1e-12);
    EXPECT_EQ(GameState::CurrentMoraleDescription, c.words);
  }
  EXPECT_TRUE(runner.titles.isEmpty()) << "every order was refused for parts; the cut stays";
}

// Declining the question abandons the order: nothing changes but the flag of
// unsaved changes, and the key is consumed.
TEST_F(ProductionOrderTest, DecliningTheQuestionAbandonsTheOrder) {
  const double morale = GameState::CurrentMorale;
  for (int attempt = 0; attempt < 2; ++attempt) {
    prompts.shown.clear();
    prompts.answers = {platform::Choice::Cancel};
    type(QStringLiteral("30"));
    EXPECT_TRUE(place(Path::Return));
    EXPECT_EQ(prompts.messages(), QStringList{kQuestion});
    EXPECT_EQ(field().text(), "30");
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
    EXPECT_EQ(GameState::CurrentMorale, morale);
    EXPECT_TRUE(Globals::gsavegame);
  }
  EXPECT_TRUE(runner.titles.isEmpty());
}

// An order beyond the parts in store is refused whole; the field is reset
// after the message, or before it when nothing at all can be built.
TEST_F(ProductionOrderTest, PartsRefusal) {
  struct Case { qint64 potential; const char* units; const char* message; bool resetBefore; };
  const Case cases[] = {
      {20, "21", "With the current inventory of parts, you can only produce 20 units.", false},
      {0, "1", "You do not have enough parts in stock to produce any units.", true},
  };
  for (Path path : {Path::Return, Path::HotSpot}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(pathName(path)) + " " + c.units);
      StartNewCompany();
      GameState::InitPartsInventory(c.potential);
      GameState::CalculateProductionPotential();
      Globals::ppcumulativeweeklytotal = 2;
      prompts.shown.clear();
      QString fieldAtMessage, selectedAtMessage;
      prompts.onShow = [&](const platform::Message&) {
        fieldAtMessage = field().text();
        selectedAtMessage = field().selectedText();
      };
      type(QString::fromLatin1(c.units));
      EXPECT_FALSE(place(path));
      prompts.onShow = nullptr;
      EXPECT_EQ(prompts.messages(), QStringList{c.message});
      const bool hotSpot = path == Path::HotSpot;
      EXPECT_EQ(fieldAtMessage, c.resetBefore || hotSpot ? "0" : c.units);
      if (c.resetBefore) {
        EXPECT_EQ(selectedAtMessage, "0");
      }
      EXPECT_EQ(field().text(), "0");
      EXPECT_EQ(field().selectedText(), "0");
      EXPECT_EQ(Globals::ppcumulativeweeklytotal, 2);
      EXPECT_TRUE(Globals::gsavegame);
    }
  }
  // The order equal to the potential is built.
  StartNewCompany();
  order(QStringLiteral("20"), Path::HotSpot);
  EXPECT_EQ(runner.titles.size(), 1);
  EXPECT_EQ(GameState::CurrentProductionPotential, 0);
}

// A pasted number too large for the field's mask reads 1e12 and is weighed
// like any large order.
TEST_F(ProductionOrderTest, PastedHugeOrder) {
  for (Path path : {Path::Return, Path::HotSpot}) {
    SCOPED_TRACE(pathName(path));
    StartNewCompany();
    prompts.shown.clear();
    field().setText(QStringLiteral("99999999999999999999"));
    place(path);
    EXPECT_EQ(prompts.messages(),
              (QStringList{path == Path::HotSpot ? kWarning : kQuestion,
                           "With the current inventory of parts, you can only produce 20 units."}));
    EXPECT_NEAR(GameState::CurrentMorale, 0.6517 * 0.4, 1e-12);
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
  }
  EXPECT_TRUE(runner.titles.isEmpty());
}

// The mask takes digits only, but a pasted order is read as every page reads
// an amount: a comma groups digits.
TEST_F(ProductionOrderTest, PastedGroupedOrder) {
  for (Path path : {Path::Return, Path::HotSpot}) {
    SCOPED_TRACE(pathName(path));
    StartNewCompany();
    prompts.shown.clear();
    field().setText(QStringLiteral("1,2"));
    place(path);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(Globals::ppcumulativeweeklytotal, 12);
    EXPECT_EQ(GameState::ProductionPassed[0] + GameState::ProductionFailed[0], 12);
    EXPECT_EQ(GameState::CurrentProductionPotential, 8);
  }
}

// After the game: the Return path stops every order once the game is over;
// the hot spot stops orders only after the 52nd week.
TEST_F(ProductionOrderTest, GameOver) {
  struct Case { Path path; bool done; qint64 week; const char* typed; bool gameOver; };
  const Case cases[] = {
      {Path::Return, true, 10, "", true},
      {Path::Return, true, 10, "5", true},
      {Path::HotSpot, true, 52, "5", true},
      {Path::HotSpot, false, 52, "5", true},
      {Path::HotSpot, true, 10, "5", false},  // bankrupt earlier in the year: still builds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(pathName(c.path)) + " week " + std::to_string(c.week) + " \"" + c.typed + "\"");
    StartNewCompany();
    GameState::GameDone = c.done;
    GameState::CurrentWeek = c.week;
    prompts.shown.clear();
    runner.titles.clear();
    QString fieldAtMessage;
    prompts.onShow = [&](const platform::Message&) { fieldAtMessage = field().selectedText(); };
    type(QString::fromLatin1(c.typed));
    EXPECT_FALSE(place(c.path));
    prompts.onShow = nullptr;
    if (c.gameOver) {
      EXPECT_EQ(prompts.messages(), QStringList{"Game Over."});
      EXPECT_EQ(fieldAtMessage, "0") << "the field is reset before the message";
      EXPECT_TRUE(runner.titles.isEmpty());
      EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
    } else {
      EXPECT_TRUE(prompts.shown.empty());
      EXPECT_EQ(runner.titles.size(), 1);
      EXPECT_EQ(GameState::ProductionPassed[c.week] + GameState::ProductionFailed[c.week], 5);
    }
  }
}

// Where the two paths differ while an order is checked: the hot spot shows
// "0" in the field at once, the Return path keeps the typed order.
TEST_F(ProductionOrderTest, FieldDuringTheChecks) {
  for (Path path : {Path::HotSpot, Path::Return}) {
    StartNewCompany();
    prompts.shown.clear();
    QString fieldAtMessage;
    prompts.onShow = [&](const platform::Message&) { fieldAtMessage = field().text(); };
    order(QStringLiteral("30"), path);
    prompts.onShow = nullptr;
    EXPECT_EQ(fieldAtMessage, path == Path::HotSpot ? "0" : "30") << pathName(path);
  }
}

TEST_F(ProductionOrderTest, OtherKeysAreLeftToTheField) {
  type(QStringLiteral("12"));
  for (int key : {0, 8, 9, 27, 28, 31, 127, int('5'), int('a')}) {
    EXPECT_FALSE(ProductionOrder::keyDown(*office, key)) << key;
  }
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_TRUE(runner.titles.isEmpty());
  EXPECT_EQ(Globals::ppcumulativeweeklytotal, 0);
  EXPECT_EQ(field().text(), "12");
}
