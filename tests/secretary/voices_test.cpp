// "Default Voices": the voice menus of the four characters, the saved
// choices they show, the test sentence, the defaults button, and the window
// on a machine without speech.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "secretary/SecretaryFixture.h"
#include "secretary/SetVoiceWnd.h"
#include "settings/PreferenceWindow.h"

namespace secretary_tests {
namespace {

const QString kTest = QStringLiteral("Hello would you like my voice to sound like...");

class VoicesTest : public SecretaryTest {
 protected:
  void SetUp() override {
    SecretaryTest::SetUp();
    QFile::remove(Preferences::GetPreferenceFolder());
  }
  void TearDown() override {
    QFile::remove(Preferences::GetPreferenceFolder());
    SecretaryTest::TearDown();
  }

  SetVoiceWnd& Open() {
    SetVoiceWnd* w = SetVoiceWnd::instance();
    w->show();
    return *w;
  }
  static QStringList Rows(QComboBox* menu) {
    QStringList rows;
    for (int i = 0; i < menu->count(); ++i) rows << menu->itemText(i);
    return rows;
  }
  static QList<int> Selected(SetVoiceWnd& w) {
    QList<int> rows;
    for (qint64 k = 0; k < 4; ++k) rows << w.PopupMenu(k)->currentIndex();
    return rows;
  }
  // The player picks a row of menu k as with the mouse.
  static void Choose(SetVoiceWnd& w, qint64 k, int row) {
    QComboBox* menu = w.PopupMenu(k);
    menu->setCurrentIndex(row);
    emit menu->activated(row);
  }
  static void SaveChoices() { ASSERT_TRUE(Preferences::WritePreferenceFile()); }
};

TEST_F(VoicesTest, TheMenusListTheVoicesAndShowTheSavedChoices) {
  speech.voices = {"Alba", "Kal", "Slt", "Rms"};
  speech.defaultVoice = "Slt";
  // Saved names matched without regard to case; a name not installed here,
  // an unset slot and the menu's own first row all show "Available Voices".
  VoiceGlobals::voices[0] = "rms";
  VoiceGlobals::voices[1] = "Microsoft Zira";
  VoiceGlobals::voices[2] = "";
  VoiceGlobals::voices[3] = "ALBA";
  SaveChoices();
  SetVoiceWnd& w = Open();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Default Voices"));
  EXPECT_EQ(w.size(), QSize(635, 296));
  for (qint64 k = 0; k < 4; ++k)
    EXPECT_EQ(Rows(w.PopupMenu(k)), QStringList({"Available Voices", "Alba", "Kal", "Slt", "Rms"}));
  EXPECT_EQ(Selected(w), QList<int>({4, 0, 0, 1}));
  EXPECT_EQ(w.voicepos()[0], 4);
  EXPECT_EQ(w.defaultvoice()->text(), QStringLiteral("Slt"));
  EXPECT_EQ(VoiceGlobals::defaultvoicename, QStringLiteral("Slt"));
  EXPECT_EQ(VoiceGlobals::defaultvoicepos, 3);
  // Opening stores nothing: only the player's choice does.
  EXPECT_EQ(VoiceGlobals::voices[1], QStringLiteral("Microsoft Zira"));
  // The four portraits fill their canvases.
  for (qint64 k = 0; k < 4; ++k) {
    ASSERT_FALSE(w.Canvas(k)->pixmap().isNull());
    EXPECT_EQ(w.Canvas(k)->pixmap().size(), QSize(84, 100));
  }
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(VoicesTest, WithoutAPreferenceFileEveryMenuShowsTheDefaultVoice) {
  struct Case {
    const char* defaultVoice;
    qint64 earlierPos;  // defaultvoicepos left by an earlier opening
    int row;
    const char* field;
  };
  const Case cases[] = {
      {"Kal", 0, 2, "Kal"},
      {"", 2, 2, "?"},  // no default voice: the earlier position stands
      {"", 9, 0, "?"},  // a position past the rows selects the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earlierPos);
    speech.defaultVoice = QString::fromUtf8(c.defaultVoice);
    VoiceGlobals::defaultvoicename.clear();
    VoiceGlobals::defaultvoicepos = c.earlierPos;
    SetVoiceWnd& w = Open();
    EXPECT_EQ(Selected(w), QList<int>(4, c.row));
    EXPECT_EQ(w.defaultvoice()->text(), QString::fromUtf8(c.field));
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(VoicesTest, ChoicesTakeEffectAtOnceAndReachThePreferenceFile) {
  SetVoiceWnd& w = Open();
  Choose(w, 0, 3);
  Choose(w, 1, 1);
  Choose(w, 2, 0);
  Choose(w, 3, 2);
  EXPECT_EQ(VoiceGlobals::voices[0], QStringLiteral("Slt"));
  EXPECT_EQ(VoiceGlobals::voices[2], QStringLiteral("Available Voices"));
  QTest::mouseClick(w.DoneBtn(), Qt::LeftButton);
  EXPECT_TRUE(w.IsClosed());
  SaveChoices();
  QFile f(Preferences::GetPreferenceFolder());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 32);
  EXPECT_EQ(lines.mid(28, 4), QStringList({"Slt", "Alba", "Available Voices", "Kal"}));
}

TEST_F(VoicesTest, TestVoiceSpeaksTheStoredNameWhateverTheSpeechSetting) {
  Preferences::SpeechOn = false;
  VoiceGlobals::voices[1] = "kal";
  SetVoiceWnd& w = Open();
  QTest::mouseClick(w.SpeakButton(1), Qt::LeftButton);
  EXPECT_EQ(w.StaticText4()->text(), kTest + QStringLiteral("kal"));
  EXPECT_EQ(speech.channelTexts(), QStringList{QStringLiteral("Kal: ") + kTest + QStringLiteral("kal")});

  // An unset slot, the menu's first row and a voice not installed here say
  // nothing and leave the line as it was.
  for (const char* name : {"", "Available Voices", "Microsoft Zira"}) {
    VoiceGlobals::voices[0] = QString::fromUtf8(name);
    QTest::mouseClick(w.SpeakButton(0), Qt::LeftButton);
    EXPECT_EQ(speech.channels.size(), 1u) << name;
    EXPECT_EQ(w.StaticText4()->text(), kTest + QStringLiteral("kal"));
  }
  // Testing again keeps only the new channel; closing cuts nothing off.
  QTest::mouseClick(w.SpeakButton(1), Qt::LeftButton);
  ASSERT_EQ(speech.channels.size(), 2u);
  EXPECT_TRUE(speech.channels[0]->released);
  Preferences::SpeechOn = true;
  QTest::mouseClick(w.DoneBtn(), Qt::LeftButton);
  EXPECT_EQ(speech.interruptCount(), 0);
}

TEST_F(VoicesTest, SetAllVoicesToDefaultGivesEveryCharacterTheDefaultVoice) {
  speech.defaultVoice = "Slt";
  VoiceGlobals::voices[2] = "Alba";
  SaveChoices();
  SetVoiceWnd& w = Open();
  QTest::mouseClick(w.DFBtn(), Qt::LeftButton);
  for (qint64 k = 0; k < 4; ++k) EXPECT_EQ(VoiceGlobals::voices[k], QStringLiteral("Slt"));
  EXPECT_EQ(Selected(w), QList<int>(4, 3));
}

TEST_F(VoicesTest, WithoutSpeechTheVoiceControlsAreOffAndTheWindowStillWorks) {
  speech.voices.clear();
  speech.defaultVoice.clear();
  VoiceGlobals::voices[3] = "Kal";
  UseResources(resources.path());  // no portraits either
  SetVoiceWnd& w = Open();
  for (qint64 k = 0; k < 4; ++k) {
    EXPECT_FALSE(w.PopupMenu(k)->isEnabled());
    EXPECT_FALSE(w.SpeakButton(k)->isEnabled());
    EXPECT_EQ(Rows(w.PopupMenu(k)), QStringList{"Available Voices"});
    EXPECT_TRUE(w.Canvas(k)->pixmap().isNull());
  }
  EXPECT_FALSE(w.DFBtn()->isEnabled());
  EXPECT_EQ(w.defaultvoice()->text(), QString());
  EXPECT_EQ(VoiceGlobals::voices[3], QStringLiteral("Kal"));
  EXPECT_TRUE(prompts.shown.empty());
  QTest::mouseClick(w.DoneBtn(), Qt::LeftButton);
  EXPECT_TRUE(w.IsClosed());
}

TEST_F(VoicesTest, TheSettingsWindowsVoiceButtonOpensIt) {
  PreferenceWindow* settings = PreferenceWindow::instance();
  QString shown;
  runner.script.push_back([&](QWidget* w) {
    shown = w->windowTitle();
    EXPECT_NE(qobject_cast<SetVoiceWnd*>(w), nullptr);
  });
  QTest::mouseClick(settings->VoiceSetupBtn(), Qt::LeftButton);
  EXPECT_EQ(shown, QStringLiteral("Default Voices"));
  settings->close();
}

}  // namespace
}  // namespace secretary_tests
