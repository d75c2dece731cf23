// The production run and its scene: the figures of a run, the counting out of
// the computers, the scene's off-screen picture, its sounds and timer, and the
// ways the window can close.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "scenes/ProductionWindow.h"
#include "support/Fakes.h"
#include "support/widgets/ProductionSupport.h"

using namespace testing_support;

namespace {

// Each test starts from a new company at speed 2, with fake passed and failed sounds installed and
// the project's resource folder in use. TearDown closes any window left open and clears the sounds
// and the folder, so no later test inherits them.
class Production : public ::testing::Test {
 protected:
  void SetUp() override {
    StartNewCompany();
    // Speed 2 gives an 8 ms timer period and is the lowest speed at which sounds play, as the
    // speed and sound tests below show.
    Preferences::ProductionSpeed = 2;
    Preferences::PassedSound = passedSound;
    Preferences::FailedSound = failedSound;
    useFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
  }
  void TearDown() override {
    closeOpenWindow();
    Preferences::PassedSound.reset();
    Preferences::FailedSound.reset();
    useFolder(QString());
  }

  // The caches are reset along with the folder, so pictures loaded from one folder are not reused
  // after switching to another.
  static void useFolder(const QString& folder) {
    Resources::SetFolder(folder);
    Resources::ResetCaches();
  }

  // A fresh window for a run of units, kept alive for the test by QPointer.
  ProductionWindow& start(qint64 units) {
    // StartProduction works out the run's figures at once: the tests read RunPassed and the week's
    // records straight after start, before any tick.
    window = ProductionWindow::instance();
    window->StartProduction(units);
    return *window;
  }

  // The window may already have gone, leaving the QPointer null. Flushing DeferredDelete completes
  // any deleteLater a close scheduled, so the next instance() builds a new window.
  void closeOpenWindow() {
    if (window) {
      window->close();
      delete window.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static QString text(QLabel* label) { return label->text(); }

  FakePrompts prompts;
  FakeOffice office;
  // These fakes count plays and carry a busy flag. The sound test replaces them for each case and
  // installs them again in Preferences.
  std::shared_ptr<ProductionSound> passedSound = std::make_shared<ProductionSound>();
  std::shared_ptr<ProductionSound> failedSound = std::make_shared<ProductionSound>();
  // QPointer turns null once the window is deleted, which is how the closing test sees that the
  // window was discarded.
  QPointer<ProductionWindow> window;
};

// Solid-colour pictures in a folder of their own, so that every pixel of the
// scene's picture can be told apart.
struct FixturePictures {
  static constexpr QRgb kFloor = 0xFFFF0000;
  static constexpr QRgb kPassed = 0xFF00FF00;
  static constexpr QRgb kFailed = 0xFF0000FF;
  static constexpr QRgb kSizer = 0xFFFFFF00;

  // The floor is 640×480. The 32×40 sales icon sets the size of the patch wiped under each
  // computer, and that patch is larger than the two 24×24 computer pictures.
  FixturePictures() {
    save("Production.jpg", 640, 480, kFloor, "PNG");  // the reader goes by content
    save("Production Passed Pict.png", 24, 24, kPassed, "PNG");
    save("Production Fail Pict.png", 24, 24, kFailed, "PNG");
    save("Sales Icon 0 Pict.png", 32, 40, kSizer, "PNG");
  }
  void save(const char* name, int w, int h, QRgb colour, const char* format) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    image.save(dir.filePath(QString::fromUtf8(name)), format);
  }
  // The temporary folder and its pictures are removed when this object is destroyed.
  QTemporaryDir dir;
};

}  // namespace

// The figures of one run, and what the scene shows at its end.
TEST_F(Production, RunFiguresFollowStaffAndMorale) {
  struct Case {
    const char* what;
    qint64 capability;
    double morale;
    qint64 units, passed, failed;
    const char* failure;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Every row fits passed = trunc(units × (efficiency + morale) / 2), with morale clamped to 0..1
  // and efficiency capability ÷ units capped at 1. For example, 50 units on capability 40 give
  // efficiency 0.8 and trunc(50 × 1.4 / 2) = 35, and 7 units at morale 0.4 give trunc(4.9) = 4.
  // The failure figure is failed ÷ units rounded half up, so 3 of 7 shows 43% and 1 of 8 shows
  // 13%; a run with no failures shows the bare "%".
  const Case cases[] = {
      {"a new game's order of 10", 24, 0.6517, 10, 8, 2, "20%"},
      {"over capability: efficiency 0.8", 40, 0.6, 50, 35, 15, "30%"},
      {"within capability", 40, 0.6, 40, 32, 8, "20%"},
      {"no staff: half the morale", 0, 0.6, 10, 3, 7, "70%"},
      {"truncated, not rounded", 10, 0.4, 7, 4, 3, "43%"},
      {"an exact half per cent rounds up", 24, 0.75, 8, 7, 1, "13%"},
      {"full morale passes all", 24, 1.0, 10, 10, 0, "%"},
      {"one unit below 100% fails", 24, 0.5, 1, 0, 1, "100%"},
      {"negative morale counts as 0", 24, -2.6068, 10, 5, 5, "50%"},
      {"NaN morale counts as 0", 24, nan, 10, 5, 5, "50%"},
      {"morale above 1 counts as 1", 24, 7.5, 10, 10, 0, "%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts a new company, so the week's records and the parts inventory begin the same
    // every time.
    StartNewCompany();
    SetCapability(c.capability);
    GameState::CurrentMorale = c.morale;
    // Stock is set to 3 so the check below shows that the run adds its passed units to the
    // existing stock rather than replacing it.
    GameState::CurrentStock = 3;
    // The inventory is copied so each part can be checked to drop by units × RequiredParts, with
    // failed units counted as well.
    const GameState::PartArray partsBefore = GameState::PartsInventory;

    ProductionWindow& w = start(c.units);
    EXPECT_EQ(w.RunPassed(), c.passed);
    EXPECT_EQ(w.RunFailed(), c.failed);
    EXPECT_EQ(GameState::ProductionPassed[0], c.passed);
    EXPECT_EQ(GameState::ProductionFailed[0], c.failed);
    EXPECT_EQ(GameState::CurrentStock, 3 + c.passed);
    for (qint64 i = 0; i < 8; ++i)
      EXPECT_EQ(GameState::PartsInventory[i], partsBefore[i] - c.units * GameState::RequiredParts[i]) << "part " << i;
    // The run reads morale; only the player's own decisions change it.
    if (std::isnan(c.morale)) EXPECT_TRUE(std::isnan(GameState::CurrentMorale));
    else EXPECT_EQ(GameState::CurrentMorale, c.morale);
    EXPECT_EQ(GameState::CurrentProductionPotential, 20) << "recounted only when the window closes";

    // RunSceneToEnd returns the ticks it took: one per unit plus the final tick that stops the
    // timer, so 11 for a run of 10.
    EXPECT_EQ(RunSceneToEnd(w), int(c.units) + 1);
    EXPECT_EQ(text(w.UnitsPassedStaticText()), QString::number(c.passed));
    EXPECT_EQ(text(w.UnitsFailedStaticText()), QString::number(c.failed));
    EXPECT_EQ(text(w.ProductionFailurePctStaticText()), c.failure);
    // Closing inside the loop lets the next case's start get a new window.
    closeOpenWindow();
  }
  // No run raised a prompt, including those with NaN or out-of-range morale.
  EXPECT_TRUE(prompts.shown.empty());
}

// The scene counts passed computers first, one per tick, then failed ones;
// the labels are the scene's running counts.
TEST_F(Production, SceneCountsPassedThenFailed) {
  // A new game's morale passes 8 of 10, as in the first row of the table above.
  ProductionWindow& w = start(10);  // 8 passed, 2 failed
  EXPECT_TRUE(w.AnimationTimer()->isActive());
  // Before any tick, the failure label still holds its initial "0" with no percent sign.
  EXPECT_EQ(text(w.ProductionFailurePctStaticText()), "0") << "before the first tick";

  struct Step { const char *passed, *failed, *failure; };
  // The failure figure is the running count of failed units over the units counted so far. After
  // the ninth tick, 1 of 9 rounds to 11%; after the tenth, 2 of 10 gives 20%.
  const Step steps[] = {
      {"1", "0", "%"}, {"2", "0", "%"}, {"3", "0", "%"}, {"4", "0", "%"}, {"5", "0", "%"},
      {"6", "0", "%"}, {"7", "0", "%"}, {"8", "0", "%"}, {"8", "1", "11%"}, {"8", "2", "20%"},
  };
  for (qint64 i = 0; i < 10; ++i) {
    w.AnimationTimer_Action();
    const Step& s = steps[i];
    EXPECT_EQ(text(w.UnitsPassedStaticText()), s.passed) << "tick " << i + 1;
    EXPECT_EQ(text(w.UnitsFailedStaticText()), s.failed) << "tick " << i + 1;
    EXPECT_EQ(text(w.ProductionFailurePctStaticText()), s.failure) << "tick " << i + 1;
    // Icons are laid out in counting order, so the first 8 are the passed computers.
    EXPECT_EQ(w.Icons.at(i).Passed, i < 8);
    EXPECT_TRUE(w.AnimationTimer()->isActive());
  }
  const int refreshesBefore = office.refreshes;
  // The eleventh tick finds no icon left, stops the timer and refreshes the office exactly once.
  w.AnimationTimer_Action();
  EXPECT_FALSE(w.AnimationTimer()->isActive());
  EXPECT_EQ(office.refreshes, refreshesBefore + 1) << "the office shows the new stock when the count ends";
}

// A second run in the same week adds to the week's records, while its scene
// counts out that run alone.
TEST_F(Production, SecondRunAddsToTheWeek) {
  start(10);
  RunSceneToEnd(*window);
  // Continue is pressed before closing, ending the first run the way a player would.
  window->ContinueBtn_Action();
  closeOpenWindow();

  GameState::CurrentMorale = 0.52136;  // after an over-capacity warning
  // By the formula above, trunc(10 × 1.52136 / 2) = trunc(7.6068) = 7 pass.
  ProductionWindow& second = start(10);
  EXPECT_EQ(second.RunPassed(), 7);
  EXPECT_EQ(second.RunFailed(), 3);
  // Week 0 now holds both runs: 8 + 7 passed and 2 + 3 failed. Stock is 15, the first run's 8 plus
  // this run's 7.
  EXPECT_EQ(GameState::ProductionPassed[0], 15);
  EXPECT_EQ(GameState::ProductionFailed[0], 5);
  EXPECT_EQ(GameState::CurrentStock, 15);
  EXPECT_EQ(RunSceneToEnd(second), 11);
  EXPECT_EQ(text(second.UnitsPassedStaticText()), "7");
  EXPECT_EQ(text(second.UnitsFailedStaticText()), "3");
  // This run alone shows 3 of 10 failed.
  EXPECT_EQ(text(second.ProductionFailurePctStaticText()), "30%");
}

// Morale 1 passes all 4 units, and they land in slot 51, the current week, not in slot 0.
TEST_F(Production, RunsAreRecordedInTheCurrentWeek) {
  GameState::CurrentWeek = 51;
  GameState::CurrentMorale = 1.0;
  start(4);
  EXPECT_EQ(GameState::ProductionPassed[51], 4);
  EXPECT_EQ(GameState::ProductionPassed[0], 0);
}

// Icons stand on the bays of the floor: 15 across, 6 rows, three layers.
TEST_F(Production, IconsLieOnTheGrid) {
  // Parts are set to 300 of each kind so a run of 300 has what it needs.
  GameState::InitPartsInventory(300);
  ProductionWindow& w = start(300);
  ASSERT_EQ(w.Icons.size(), 270u) << "at most three layers of 90";
  struct Place { qint64 index, x, y; };
  // Bays step 40 pixels across from x 35 and 60 pixels down from y 34, so icon 15 starts the
  // second row at (35, 94) and icon 89 ends the sixth at (595, 334). Each layer of 90 is shifted 4
  // left and 8 down from the one before, putting icon 90 at (31, 42) and icon 269 at (587, 350).
  const Place places[] = {
      {0, 35, 34}, {14, 595, 34}, {15, 35, 94}, {16, 75, 94}, {89, 595, 334},
      {90, 31, 42}, {180, 27, 50}, {269, 587, 350},
  };
  for (const Place& p : places) {
    EXPECT_EQ(w.Icons.at(p.index).X, p.x) << "icon " << p.index;
    EXPECT_EQ(w.Icons.at(p.index).Y, p.y) << "icon " << p.index;
  }

  struct Count { qint64 units; size_t icons; };
  // The icon count equals the unit count up to 270, and zero units leave no icons.
  for (const Count& c : {Count{1, 1}, Count{16, 16}, Count{270, 270}, Count{0, 0}}) {
    closeOpenWindow();
    StartNewCompany();
    GameState::InitPartsInventory(300);
    EXPECT_EQ(start(c.units).Icons.size(), c.icons) << c.units << " units";
  }
}

// More computers than bays: the icons run out and the last tick shows the totals.
TEST_F(Production, LargeOrdersEndOnTheRunsTotals) {
  struct Case { qint64 capability; double morale; qint64 passedIcons, failedIcons, passed, failed; const char* failure; };
  // With capability 300 and morale 0.7, trunc(300 × 1.7 / 2) = 255 pass; these fill the first 255
  // icons, leaving 15 of the 45 failures as icons. With capability 260, efficiency is 260 ÷ 300
  // and 280 pass, so all 270 icons are passed and the 20 failures (20 ÷ 300 ≈ 6.7%) appear only in
  // the labels.
  const Case cases[] = {
      {300, 0.7, 255, 15, 255, 45, "15%"},
      {260, 1.0, 270, 0, 280, 20, "7%"},
  };
  for (const Case& c : cases) {
    StartNewCompany();
    GameState::InitPartsInventory(300);
    SetCapability(c.capability);
    GameState::CurrentMorale = c.morale;
    ProductionWindow& w = start(300);
    // 270 icon ticks plus the final stopping tick.
    EXPECT_EQ(RunSceneToEnd(w), 271);
    qint64 passedIcons = 0, failedIcons = 0;
    for (const IconClass& icon : w.Icons) (icon.Passed ? passedIcons : failedIcons) += 1;
    EXPECT_EQ(passedIcons, c.passedIcons);
    EXPECT_EQ(failedIcons, c.failedIcons);
    EXPECT_EQ(text(w.UnitsPassedStaticText()), QString::number(c.passed));
    EXPECT_EQ(text(w.UnitsFailedStaticText()), QString::number(c.failed));
    EXPECT_EQ(text(w.ProductionFailurePctStaticText()), c.failure);
    closeOpenWindow();
  }
}

// The scene's picture: the floor in 16 bits, each computer drawn on a wiped
// patch, the computer one layer down drawn again, the one two layers down not.
TEST_F(Production, BufferWipesAndRedrawsTheLayerBelow) {
  FixturePictures pictures;
  // The fixture folder's solid colours let each pixel show which picture drew it.
  useFolder(pictures.dir.path());
  SetCapability(200);
  // Morale 0 with capability equal to the units passes exactly half, so icons 0–99 are passed and
  // 100–199 failed.
  GameState::CurrentMorale = 0.0;
  GameState::InitPartsInventory(200);
  ProductionWindow& w = start(200);  // 100 passed, then 100 failed
  ASSERT_EQ(w.RunPassed(), 100);

  const QImage& buffer = w.SceneBuffer();
  // The buffer covers only the top 400 rows of the 640×480 floor.
  EXPECT_EQ(buffer.size(), QSize(640, 400));
  EXPECT_EQ(buffer.depth(), 16);
  auto at = [&](qint64 x, qint64 y) { return w.SceneBuffer().pixel(int(x), int(y)); };
  EXPECT_EQ(at(0, 0), FixturePictures::kFloor);
  EXPECT_EQ(at(639, 399), FixturePictures::kFloor);

  // After 190 ticks, icons 0–189 are drawn. Icon 190 is the eleventh bay of the third layer, at
  // (427, 50). Icon 100 sits at (431, 42), 4 right and 8 up of it, and icon 10 sits at (435, 34),
  // 8 right and 16 up.
  for (int i = 0; i < 190; ++i) w.AnimationTimer_Action();
  const IconClass& k = w.Icons.at(190);  // a failed computer on the third layer
  EXPECT_EQ(at(k.X + 29, k.Y + 4), FixturePictures::kPassed) << "icon 10, two layers down";
  EXPECT_EQ(at(k.X + 26, k.Y + 12), FixturePictures::kFailed) << "icon 100, one layer down";

  // Tick 191 resets the 32×40 patch at icon 190's corner to floor, then draws icon 100 and icon
  // 190 into it; icon 10's part of the patch is left as floor.
  w.AnimationTimer_Action();
  EXPECT_EQ(at(k.X + 10, k.Y + 10), FixturePictures::kFailed) << "the computer itself";
  EXPECT_EQ(at(k.X + 26, k.Y + 12), FixturePictures::kFailed) << "the layer below, drawn again";
  EXPECT_EQ(at(k.X + 29, k.Y + 4), FixturePictures::kFloor) << "two layers down, wiped";
  EXPECT_EQ(at(k.X + 31, k.Y + 39), FixturePictures::kFloor) << "the wipe is as large as the sizing picture";
  // This point lies below both computers but inside the wiped patch.
  EXPECT_EQ(at(k.X + 10, k.Y + 30), FixturePictures::kFloor);

  // The window shows the floor with the buffer over its top 400 rows.
  const QImage shown = w.grab().toImage();
  // The buffer is drawn at the window's origin, so buffer and window coordinates match.
  EXPECT_EQ(shown.pixel(int(k.X) + 10, int(k.Y) + 10), FixturePictures::kFailed);
  // Row 470 is below the buffer, so it shows the floor picture itself.
  EXPECT_EQ(shown.pixel(600, 470), FixturePictures::kFloor);
  EXPECT_TRUE(prompts.shown.empty());
}

// Missing pictures draw nothing and missing sounds play nothing; the scene
// still counts to its end without a message.
TEST_F(Production, MissingPicturesAndSoundsStillCount) {
  QTemporaryDir empty;
  useFolder(empty.path());
  Preferences::PassedSound.reset();
  Preferences::FailedSound.reset();
  ProductionWindow& w = start(10);
  QImage background(1, 1, QImage::Format_RGB16);  // the colour as the 16-bit picture holds it
  background.fill(ProductionWindow::BackgroundColour());
  // With no floor picture, the buffer is filled with the background colour.
  EXPECT_EQ(w.SceneBuffer().pixel(100, 100), background.pixel(0, 0));
  for (int tick = 0; tick < 5; ++tick) w.AnimationTimer_Action();
  const QImage shown = w.grab().toImage();
  EXPECT_EQ(shown.pixel(50, 50), background.pixel(0, 0)) << "no computer drawn";
  // Below the buffer the window paints the background colour directly, so the check uses the full
  // colour value rather than the 16-bit one.
  EXPECT_EQ(shown.pixel(50, 470), ProductionWindow::BackgroundColour().rgb()) << "the strip below";
  // Five of the ten icons have ticked, so five more ticks count the rest and a sixth stops the
  // timer.
  EXPECT_EQ(RunSceneToEnd(w), 6);
  EXPECT_EQ(text(w.UnitsPassedStaticText()), "8");
  EXPECT_EQ(text(w.UnitsFailedStaticText()), "2");
  EXPECT_EQ(text(w.ProductionFailurePctStaticText()), "20%");
  // The streamed text lists any messages shown, to explain a failure.
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(" | ").toStdString();
}

TEST_F(Production, SoundsOnlyAboveSpeedOneAndNeverPiledUp) {
  // At speed 2 or above, each sound plays once per computer counted, giving 8 passed and 2 failed
  // plays for a run of 10; at speed 1 there are none. With both fakes marked busy, each is started
  // once only.
  struct Case { qint64 speed; bool stillPlaying; int passedPlays, failedPlays; };
  const Case cases[] = {
      {1, false, 0, 0},
      {2, false, 8, 2},
      {200, false, 8, 2},
      {2, true, 1, 1},  // a sound still playing is not started again
  };
  for (const Case& c : cases) {
    StartNewCompany();
    Preferences::ProductionSpeed = c.speed;
    // New fakes are made for each case so the play counts start at zero.
    passedSound = std::make_shared<ProductionSound>();
    failedSound = std::make_shared<ProductionSound>();
    passedSound->busy = failedSound->busy = c.stillPlaying;
    Preferences::PassedSound = passedSound;
    Preferences::FailedSound = failedSound;
    RunSceneToEnd(start(10));
    EXPECT_EQ(passedSound->plays, c.passedPlays) << "speed " << c.speed;
    EXPECT_EQ(failedSound->plays, c.failedPlays) << "speed " << c.speed;
    closeOpenWindow();
  }
}

TEST_F(Production, TimerPeriodIsFourTimesTheSpeedWithinLimits) {
  struct Case { qint64 speed; int period; };
  // The period is 4 × speed milliseconds, kept between 1 and 60000. Speeds 0 and -5 give 1, while
  // 1000000000000 and the largest qint64 both give 60000.
  const Case cases[] = {{1, 4}, {2, 8}, {5, 20}, {60, 240}, {200, 800},
                        {0, 1}, {-5, 1}, {1000000000000, 60000}, {std::numeric_limits<qint64>::max(), 60000}};
  for (const Case& c : cases) {
    StartNewCompany();
    Preferences::ProductionSpeed = c.speed;
    ProductionWindow& w = start(3);
    EXPECT_EQ(w.AnimationTimer()->interval(), c.period) << "speed " << c.speed;
    EXPECT_TRUE(w.AnimationTimer()->isActive());
    // Whatever the period, three units take four ticks.
    EXPECT_EQ(RunSceneToEnd(w), 4);
    closeOpenWindow();
  }
}

// The real timer drives the scene to its end once the event loop runs.
TEST_F(Production, TimerRunsTheSceneByItself) {
  // Speed 0 gives the 1 ms period, so a run of 10 finishes well inside the 5-second wait.
  Preferences::ProductionSpeed = 0;
  ProductionWindow& w = start(10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.AnimationTimer()->isActive(); }, 5000));
  EXPECT_EQ(text(w.UnitsPassedStaticText()), "8");
  EXPECT_EQ(text(w.ProductionFailurePctStaticText()), "20%");
}

// However the window closes, the parts left are counted and the office
// redrawn, once; the scene stops and the window goes, so the next run gets a
// fresh one.
TEST_F(Production, EveryWayOfClosingEndsTheRunOnce) {
  struct Way { const char* what; void (*close)(ProductionWindow&); };
  // Each closer is a plain function pointer, so the lambdas capture nothing and act only on the
  // window they are given.
  const Way ways[] = {
      {"Continue", [](ProductionWindow& w) { QTest::mouseClick(w.ContinueBtn(), Qt::LeftButton); }},
      {"Return", [](ProductionWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }},
      {"Enter", [](ProductionWindow& w) { QTest::keyClick(&w, Qt::Key_Enter); }},
      {"Escape", [](ProductionWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"close box", [](ProductionWindow& w) { w.close(); }},
      {"Continue, then the close box", [](ProductionWindow& w) {
         w.ContinueBtn_Action();
         w.close();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    StartNewCompany();
    ProductionWindow& w = start(10);
    // The window is shown and exposed so the mouse and key clicks reach a real on-screen window.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // One tick is run so the close happens with the scene unfinished.
    w.AnimationTimer_Action();  // mid-animation
    const int refreshes = office.refreshes;
    way.close(w);
    // The window goes by deferred deletion, so posted deletes are flushed before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window is discarded";
    EXPECT_EQ(office.refreshes, refreshes + 1);
    // The potential, 20 during the run, is recounted from the parts left when the window closes.
    EXPECT_EQ(GameState::CurrentProductionPotential, 10);
    EXPECT_EQ(GameState::CurrentStock, 8) << "closing early loses nothing";
    EXPECT_EQ(GameState::ProductionFailed[0], 2);
    // instance() builds a new window once the old one is gone. That new window is deleted so it
    // does not carry into the next way of closing.
    EXPECT_NE(ProductionWindow::instance(), nullptr);
    EXPECT_TRUE(ProductionWindow::instance()->Icons.empty()) << "a fresh window for the next run";
    delete ProductionWindow::existing();
  }
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Production, WindowLayout) {
  // The window is built without a run, so the labels keep their initial text and the timer is
  // idle.
  ProductionWindow& w = *(window = ProductionWindow::instance());
  EXPECT_EQ(w.windowTitle(), "Computer Production Centre");
  EXPECT_EQ(w.size(), QSize(640, 480));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
  EXPECT_TRUE(w.ContinueBtn()->isDefault());
  EXPECT_TRUE(w.ContinueBtn()->isEnabled());
  EXPECT_FALSE(w.AnimationTimer()->isActive());

  struct Control { const char* name; QRect geometry; const char* text; bool bold; };
  const Control controls[] = {
      {"Rectangle1", {448, 431, 45, 22}, nullptr, false},
      {"ProductionFailurePctStaticText", {448, 432, 45, 20}, "0", false},
      {"Rectangle2", {80, 432, 45, 22}, nullptr, false},
      {"UnitsPassedStaticText", {86, 433, 32, 20}, "0", false},
      {"Rectangle3", {225, 431, 45, 22}, nullptr, false},
      {"UnitsFailedStaticText", {231, 432, 32, 20}, "0", false},
      {"StaticText1", {159, 433, 60, 20}, "Failed:", true},
      {"StaticText2", {16, 433, 60, 20}, "Passed:", true},
      {"StaticText4", {314, 433, 130, 20}, "Production Failure:", true},
      {"Canvas1", {130, 428, 32, 32}, nullptr, false},
      {"Canvas2", {272, 425, 36, 36}, nullptr, false},
      {"ContinueBtn", {520, 432, 100, 20}, nullptr, false},
  };
  // Made in this order, which is also how they stack.
  QStringList order;
  // Children are taken in creation order. The timer and any unnamed or non-widget child are left
  // out, so only the listed controls are compared.
  for (QObject* child : w.children())
    if (!child->objectName().isEmpty() && child->objectName() != "AnimationTimer" && child->isWidgetType())
      order << child->objectName();
  QStringList expected;
  for (const Control& c : controls) expected << c.name;
  EXPECT_EQ(order, expected);
  for (const Control& c : controls) {
    auto* widget = w.findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    // Text and boldness are checked only for controls that are QLabels; the others are checked by
    // geometry alone.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), c.text) << c.name;
      EXPECT_EQ(label->font().bold(), c.bold) << c.name;
    }
  }
  EXPECT_NE(w.findChild<QTimer*>("AnimationTimer"), nullptr);
}
