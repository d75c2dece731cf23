// The game's speech on the real engine: every window that reads aloud, driven
// as a player would for hundreds of steps on the speech engine of the run
// (no double), and the same windows silent without a speech plug-in and with
// the speech switched off. With no sound device the engine fails at its
// first text; the game must go on with the same engine all the same.

#include <gtest/gtest.h>

#include <random>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTextToSpeech>
#include <QThread>

#include "advisers/FileWindow.h"
#include "advisers/MarketingWindow.h"
#include "advisers/StaffDialogWindow.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "platform/Speech.h"
#include "platform/widgets/SpeakerIcon.h"
#include "records/NewsWindow.h"
#include "scenes/RandomEventWindow.h"
#include "secretary/SecretaryDialogWindow.h"
#include "secretary/SetVoiceWnd.h"
#include "settings/PreferenceWindow.h"
#include "support/FakeScreen.h"
#include "support/Fakes.h"
#include "support/StartCompany.h"
#include "support/widgets/StrayWindows.h"

namespace {

bool fliteInstalled() { return QTextToSpeech::availableEngines().contains(QStringLiteral("flite")); }

// Runs the event loop for ms, so that the engine's reports arrive.
void settle(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (ms > 0) QThread::msleep(1);
  } while (t.elapsed() < ms);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The windows that read aloud, and the settings window that switches speech.
enum class Kind { News, Event, Meeting, Marketing, Parts, Secretary, Voices, Settings };
constexpr Kind kKinds[] = {Kind::News,  Kind::Event,     Kind::Meeting, Kind::Marketing,
                           Kind::Parts, Kind::Secretary, Kind::Voices,  Kind::Settings};

class GameSpeechTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartNewCompany();
    Preferences::PreferenceDefaults();
    Preferences::SpeechOn = true;
    Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
    Resources::ResetCaches();
    Globals::NewsHeadlines = {QStringLiteral("Chip Prices Hold Steady"), QStringLiteral("Schools Buy Laptops")};
    Globals::NewsStories = {QStringLiteral("Makers of memory chips kept their prices level this week."),
                            QStringLiteral("Three schools ordered new laptops. How many could you build?")};
    for (qint64 k = 0; k < GameState::kWeeks; ++k) GameState::MarketTrends[k] = 0.5;
    for (qint64 v = 0; v < VoiceGlobals::voices.kSize; ++v) VoiceGlobals::voices[v].clear();
    // No picture for a part, so that paging shows no message.
    Globals::PartName.clear();
    Globals::PartDesc.clear();
    Globals::PartPict.clear();
  }
  void TearDown() override {
    testing_support::closeStrayWindows();
    settle(0);
    Preferences::SpeechOn = true;
    Resources::SetFolder(QString());
    Resources::ResetCaches();
    platform::restartSpeechEngine();
  }

  // Opens the window of a kind as the game does, without waiting.
  QWidget* Open(Kind kind, int variant) {
    QWidget* w = nullptr;
    switch (kind) {
      case Kind::News:
        w = NewsWindow::instance();
        break;
      case Kind::Event: {
        RandomEventWindow* e = RandomEventWindow::instance();
        e->Update(variant % 10);
        w = e;
        break;
      }
      case Kind::Meeting: {
        StaffDialogWindow* m = StaffDialogWindow::instance();
        m->LoadParameters(QStringLiteral("Sales are up this week.\r"), QImage(), variant % 6);
        w = m;
        break;
      }
      case Kind::Marketing:
        w = MarketingWindow::instance();
        break;
      case Kind::Parts:
        w = FileWindow::instance();
        break;
      case Kind::Secretary:
        w = SecretaryDialogWindow::instance();
        break;
      case Kind::Voices:
        w = SetVoiceWnd::instance();
        break;
      case Kind::Settings:
        w = PreferenceWindow::instance();
        break;
    }
    w->show();
    return w;
  }

  // The speaker icon of a window; nullptr for one without.
  static QWidget* Icon(Kind kind, QWidget* w) {
    switch (kind) {
      case Kind::News:
        return static_cast<NewsWindow*>(w)->Canvas2();
      case Kind::Event:
        return static_cast<RandomEventWindow*>(w)->Canvas1();
      case Kind::Meeting:
        return static_cast<StaffDialogWindow*>(w)->Canvas1();
      case Kind::Marketing:
        return static_cast<MarketingWindow*>(w)->Canvas1();
      case Kind::Parts:
        return static_cast<FileWindow*>(w)->Canvas1();
      default:
        return nullptr;
    }
  }

  // Reads aloud as the player can: the icon when it shows, a question to the
  // secretary, a voice's Test button. True when something was asked to speak.
  static bool ReadAloud(Kind kind, QWidget* w, int variant) {
    if (QWidget* icon = Icon(kind, w)) {
      if (!icon->isVisible()) return false;
      QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(5, 5));
      return true;
    }
    if (kind == Kind::Secretary) {
      auto* s = static_cast<SecretaryDialogWindow*>(w);
      QTest::keyClicks(s->Entry(), variant % 2 ? QStringLiteral("price") : QStringLiteral("loan"));
      QTest::keyClick(s->Entry(), Qt::Key_Return);
      return Preferences::SpeechOn;
    }
    if (kind == Kind::Voices) {
      QPushButton* test = static_cast<SetVoiceWnd*>(w)->SpeakButton(variant % 4);
      if (!test->isEnabled()) return false;
      QTest::mouseClick(test, Qt::LeftButton);
      return true;
    }
    return false;
  }

  // Leaves a window by its Continue or OK button, or by its close box.
  static void Leave(Kind kind, QWidget* w, bool byButton) {
    if (!byButton) {
      w->close();
      return;
    }
    QPushButton* button = nullptr;
    switch (kind) {
      case Kind::News:
        button = static_cast<NewsWindow*>(w)->ContinuePushButton();
        break;
      case Kind::Event:
        button = static_cast<RandomEventWindow*>(w)->ContinuePushButton();
        break;
      case Kind::Meeting:
        button = static_cast<StaffDialogWindow*>(w)->ContinuePushButton();
        break;
      case Kind::Marketing:
        button = static_cast<MarketingWindow*>(w)->OkBtn();
        break;
      case Kind::Parts:
        button = static_cast<FileWindow*>(w)->ContinuePushButton();
        break;
      case Kind::Secretary:
        button = static_cast<SecretaryDialogWindow*>(w)->ContinuePushButton();
        break;
      case Kind::Voices:
        button = static_cast<SetVoiceWnd*>(w)->DoneBtn();
        break;
      case Kind::Settings:
        button = w->findChild<QPushButton*>(QStringLiteral("DonePushButton"));
        break;
    }
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  testing_support::FakeScreen screen;
  testing_support::FakePrompts prompts;
  testing_support::FakeOffice office;
};

TEST_F(GameSpeechTest, HundredsOfStepsOfReadingAloudOnTheRealEngineLeaveTheGameRunningOnOneEngine) {
  if (!fliteInstalled()) GTEST_SKIP() << "the flite speech engine is not installed";
  platform::restartSpeechEngine();
  // Voice names a player may have stored: flite's, none, the menus' first
  // row, one of another machine.
  QStringList names = {QString(), QStringLiteral("Available Voices"), QStringLiteral("Microsoft Zira")};
  {
    const std::unique_ptr<platform::SpeechVoices> voices = platform::speech().Voices();
    ASSERT_GT(voices->VoiceCount(), 0) << "flite is installed but gives no voice";
    for (qint64 i = 1; i <= voices->VoiceCount(); ++i) names << voices->VoiceName(i);
  }

  std::mt19937 random(20260312);
  auto below = [&random](int n) { return int(random() % unsigned(n)); };
  QPointer<QWidget> window;
  Kind kind = Kind::News;
  int steps = 0, readings = 0, interrupts = 0, voiceChanges = 0, opened = 0, closed = 0, switches = 0;
  for (; steps < 600; ++steps) {
    SCOPED_TRACE("step " + std::to_string(steps));
    if (!window) {
      kind = kKinds[below(int(std::size(kKinds)))];
      window = Open(kind, below(60));
      ++opened;
    } else {
      switch (below(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
          readings += ReadAloud(kind, window, below(8)) ? 1 : 0;
          break;
        case 4:  // what the Continue buttons do before they close
          platform::CutOffSpeech(Preferences::SpeechOn);
          ++interrupts;
          break;
        case 5: {
          const qint64 slot = below(4);
          if (kind == Kind::Voices) {
            auto* v = static_cast<SetVoiceWnd*>(window.data());
            QComboBox* menu = v->PopupMenu(slot);
            if (menu->isEnabled()) {
              menu->setCurrentIndex(below(menu->count()));
              emit menu->activated(menu->currentIndex());
            }
          } else {
            VoiceGlobals::voices[slot] = names.at(below(int(names.size())));
          }
          ++voiceChanges;
          break;
        }
        case 6:
          if (kind == Kind::Settings) {
            QTest::mouseClick(window->findChild<QCheckBox*>(QStringLiteral("SpeechOnCheckBox")), Qt::LeftButton);
            ++switches;
          } else {
            Preferences::SpeechOn = !Preferences::SpeechOn;
            ++switches;
          }
          break;
        case 7:
        case 8:
          Leave(kind, window, below(2) == 0);
          ++closed;
          break;
        default:
          break;  // the player waits
      }
    }
    settle(below(25));
  }
  testing_support::closeStrayWindows();
  settle(1500);

  // Every kind of step was taken, many times.
  EXPECT_GE(readings, 60);
  EXPECT_GE(interrupts, 30);
  EXPECT_GE(voiceChanges, 30);
  EXPECT_GE(opened, 40);
  EXPECT_GE(closed, 40);
  EXPECT_GE(switches, 30);
  // The game went on without a word to the player, and through the one
  // engine, which was reached: texts went to it and it reported on them.
  // (It takes one text at a time, so most readings were cut off by the next
  // step before their turn came.)
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(QStringLiteral(" | ")).toStdString();
  const platform::SpeechEngineReport report = platform::speechEngineReport();
  EXPECT_EQ(report.made, 1);
  EXPECT_EQ(report.engine, QStringLiteral("flite"));
  EXPECT_GE(report.texts, 5);
  EXPECT_GE(report.reports, 1);
  // And it still takes texts.
  const int texts = report.texts;
  platform::speech().speak(QStringLiteral("Still here."), true);
  settle(800);
  EXPECT_GT(platform::speechEngineReport().texts, texts);
  EXPECT_EQ(platform::speechEngineReport().made, 1);
}

TEST_F(GameSpeechTest, WithoutASpeechPluginOrWithSpeechOffEveryIconIsSilentWithoutAMessage) {
  struct Case {
    const char* name;
    QStringList engines;  // tried for the run's engine
    bool speechOn;
  };
  const Case cases[] = {
      {"no speech plug-in", {QStringLiteral("no-such-speech-engine")}, true},
      {"speech switched off", {QString(), QStringLiteral("flite")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::restartSpeechEngine(c.engines);
    Preferences::SpeechOn = c.speechOn;
    VoiceGlobals::voices[0] = QStringLiteral("kal");
    for (const Kind kind : kKinds) {
      // The voice test speaks whatever the speech setting (below).
      if (kind == Kind::Settings || (kind == Kind::Voices && !c.speechOn)) continue;
      QWidget* w = Open(kind, 3);
      if (QWidget* icon = Icon(kind, w)) {
        // With speech off the icon is hidden; with speech on every click is silent.
        EXPECT_EQ(icon->isVisible(), c.speechOn);
        if (icon->isVisible()) {
          QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(5, 5));
          QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(5, 5));
        }
      } else if (kind == Kind::Secretary) {
        ReadAloud(kind, w, 0);
        ReadAloud(kind, w, 1);
      } else if (kind == Kind::Voices) {
        for (qint64 k = 0; k < 4; ++k) EXPECT_FALSE(static_cast<SetVoiceWnd*>(w)->SpeakButton(k)->isEnabled());
      }
      settle(50);
      Leave(kind, w, true);
      settle(0);
    }
    testing_support::closeStrayWindows();
    settle(100);
    EXPECT_EQ(platform::speechEngineReport().texts, 0);
    EXPECT_LE(platform::speechEngineReport().made, 1);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(QStringLiteral(" | ")).toStdString();
  }

  // With speech off, a voice's Test button still speaks, on the same engine.
  if (!fliteInstalled()) return;
  auto* voices = static_cast<SetVoiceWnd*>(Open(Kind::Voices, 0));
  ASSERT_TRUE(voices->SpeakButton(0)->isEnabled());
  QTest::mouseClick(voices->SpeakButton(0), Qt::LeftButton);
  settle(100);
  EXPECT_EQ(platform::speechEngineReport().texts, 1);
  EXPECT_EQ(platform::speechEngineReport().made, 1);
  Leave(Kind::Voices, voices, true);
}

}  // namespace
