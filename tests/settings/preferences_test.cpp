// The settings window, driven as the player drives it: what each control
// shows on opening, what it stores and when, and what Done writes.

#include <functional>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "model/rules/Settings.h"
#include "settings/PreferenceWindow.h"
#include "settings/SettingsFixture.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"

namespace {

class PreferencesTest : public settings_tests::SettingsTest {
 protected:
  static PreferenceWindow* open() {
    PreferenceWindow* window = PreferenceWindow::instance();
    window->show();
    return window;
  }
  static void done(PreferenceWindow* window) { QTest::mouseClick(window->DonePushButton(), Qt::LeftButton); }
  // Types into a field as the player does, over what it holds.
  static void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }
  static QString shown(QComboBox* popup) { return popup->currentText(); }
};

}  // namespace

TEST_F(PreferencesTest, AFirstStartOpensOnItsDefaultsAndDoneWritesTheSameFile) {
  Preferences::InitPreferences();  // no file: the defaults are written
  const QStringList before = fileLines();
  ASSERT_EQ(before.size(), 36);

  PreferenceWindow* w = open();
  EXPECT_EQ(w->CompanyNameEditField()->text(), "Revov Adiduvira");
  EXPECT_EQ(w->NewspaperNameEditField()->text(), "Rav Arod Ered Uruzozoze");
  EXPECT_EQ(shown(w->AnimationSpeedPopupMenu()), "Medium");
  EXPECT_EQ(shown(w->WorksheetTypePopupMenu()), "Junior");
  EXPECT_EQ(shown(w->CurrencyPopupMenu()), "Pounds");
  EXPECT_EQ(w->CurrencyEf()->text(), "£");
  EXPECT_TRUE(w->CurrencyEf()->isReadOnly());
  EXPECT_EQ(w->gstEF()->text(), "10");
  EXPECT_TRUE(w->EasyOrderCheckBox()->isChecked());
  EXPECT_TRUE(w->SpeechOnCheckBox()->isChecked());
  EXPECT_EQ(w->GameSlider()->value(), 1000);
  // The currency rule hands the symbol field the keyboard.
  EXPECT_EQ(w->focusWidget(), w->CurrencyEf());
  EXPECT_EQ(Preferences::ProductionSpeed, 2);  // "Medium" is shown, 2 stays

  done(w);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(fileLines(), before);
  EXPECT_EQ(fileLines().at(4), "2");
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(office.refreshes, 0);
  EXPECT_FALSE(Globals::gsavegame);
}

// Whatever the file holds, opening changes no setting and Done with no
// change writes the same lines again.
TEST_F(PreferencesTest, OpeningAndDoneWithoutAChangeKeepEverySetting) {
  const struct {
    const char* name;
    void (*set)();
  } cases[] = {
      {"fast speed, senior sheets", [] { Preferences::ProductionSpeed = 5; Preferences::WorksheetType = 1; }},
      {"slow speed, flags off",
       [] { Preferences::ProductionSpeed = 200; Preferences::EasyOrderOption = false; Preferences::SpeechOn = false; }},
      {"own symbol", [] { Globals::ccurrency = 3; Globals::currencysymbol = " kr "; }},
      {"euro, turbo", [] { Globals::ccurrency = 2; Preferences::ProductionSpeed = 1; }},
      {"a price the slider cannot show", [] { Globals::kPricePoint = 5000; }},
      {"the lowest price the file keeps", [] { Globals::kPricePoint = 750; }},
      {"a rate of five characters", [] { Globals::gstrate = 12.25f; }},
      {"a speed of no row", [] { Preferences::ProductionSpeed = 30; }},
      {"empty names", [] { Preferences::CompanyName.clear(); Preferences::NewspaperName.clear(); }},
      {"voices and a top ten",
       [] { VoiceGlobals::voices[2] = "Kathy"; Preferences::TopTen[0][0] = "Orbit"; Preferences::TopTen[0][1] = "91,300"; }},
  };
  for (const auto& c : cases) {
    Preferences::PreferenceDefaults();
    Globals::currencysymbol.clear();
    c.set();
    const Preferences::Lines before = Preferences::CaptureLines();
    PreferenceWindow* w = open();
    EXPECT_EQ(Preferences::CaptureLines(), before) << c.name << ": opening";
    done(w);
    EXPECT_EQ(Preferences::CaptureLines(), before) << c.name << ": Done";
    QStringList written;
    for (const auto& line : before) written << line.value_or(QString());
    EXPECT_EQ(fileLines(), written) << c.name;
    EXPECT_EQ(office.refreshes, 0) << c.name;
    testing_support::closeStrayWindows();
  }
}

TEST_F(PreferencesTest, EachSpeedOpensOnItsRowAndEachRowStoresItsSpeed) {
  const struct {
    qint64 speed;
    const char* row;
  } cases[] = {{1, "Turbo"}, {5, "Fast"}, {60, "Medium"}, {200, "Slow"}, {2, "Medium"}, {0, "Medium"}, {999, "Medium"}};
  for (const auto& c : cases) {
    Preferences::ProductionSpeed = c.speed;
    PreferenceWindow* w = open();
    EXPECT_EQ(shown(w->AnimationSpeedPopupMenu()), c.row) << c.speed;
    EXPECT_EQ(Preferences::ProductionSpeed, c.speed);
    // A pick is stored at once.
    for (const auto& [row, speed] : {std::pair{0, 1}, {3, 200}, {1, 5}, {2, 60}}) {
      w->AnimationSpeedPopupMenu()->setCurrentIndex(row);
      EXPECT_EQ(Preferences::ProductionSpeed, speed) << "row " << row;
    }
    w->close();
    testing_support::closeStrayWindows();
  }
}

TEST_F(PreferencesTest, TheSliderStoresTheStartPriceWhenLetGoAndReopensWhereItWasLeft) {
  const struct {
    Qt::Key key;
    qint64 price;
    const char* line;
    int position;
  } cases[] = {{Qt::Key_Home, 1250, "1250", 750}, {Qt::Key_End, 800, "800", 1200}};
  for (const auto& c : cases) {
    PreferenceWindow* w = open();
    QTest::keyClick(w->GameSlider(), c.key);
    EXPECT_EQ(Globals::kPricePoint, c.price);  // stored at once
    done(w);
    EXPECT_EQ(fileLines().at(32), c.line);
    EXPECT_EQ(open()->GameSlider()->value(), c.position);
    testing_support::closeStrayWindows();
  }

  // Dragged, the thumb stores nothing until it is let go; a page is 20.
  Globals::kPricePoint = 1000;
  QSlider* slider = open()->GameSlider();
  slider->setSliderDown(true);
  slider->setSliderPosition(900);
  EXPECT_EQ(Globals::kPricePoint, 1000);
  slider->setSliderDown(false);
  EXPECT_EQ(Globals::kPricePoint, 1100);
  QTest::keyClick(slider, Qt::Key_PageUp);
  EXPECT_EQ(Globals::kPricePoint, 1080);
}

// Only a hand-edited file holds a price the slider cannot store: the slider
// stands at the nearer end and the price stays until the player moves it.
TEST_F(PreferencesTest, APriceOutsideTheSlidersRangeStaysUntilTheSliderMoves) {
  const struct {
    qint64 price;
    int position;
    Qt::Key away;
    qint64 afterMove;
  } cases[] = {{5000, 750, Qt::Key_Right, 1249}, {1251, 750, Qt::Key_Right, 1249}, {750, 1200, Qt::Key_Left, 801}};
  for (const auto& c : cases) {
    Globals::kPricePoint = c.price;
    PreferenceWindow* w = open();
    EXPECT_EQ(w->GameSlider()->value(), c.position) << c.price;
    EXPECT_EQ(Globals::kPricePoint, c.price);
    QTest::keyClick(w->GameSlider(), c.away);
    EXPECT_EQ(Globals::kPricePoint, c.afterMove) << c.price;
    w->close();
    testing_support::closeStrayWindows();
  }
}

TEST_F(PreferencesTest, OtherWithNothingTypedBecomesDollars) {
  PreferenceWindow* w = open();
  w->CurrencyPopupMenu()->setCurrentIndex(3);
  EXPECT_EQ(Globals::ccurrency, 3);
  EXPECT_EQ(w->CurrencyEf()->text(), "");
  EXPECT_FALSE(w->CurrencyEf()->isReadOnly());
  done(w);
  EXPECT_EQ(Globals::ccurrency, 0);
  EXPECT_EQ(Globals::currencysymbol, "$");
  EXPECT_EQ(fileLines().mid(33, 2), (QStringList{"0", "$"}));
  EXPECT_EQ(office.refreshes, 1);  // pounds to dollars

  w = open();
  EXPECT_EQ(shown(w->CurrencyPopupMenu()), "Dollars");
  EXPECT_EQ(w->CurrencyEf()->text(), "$");
  EXPECT_TRUE(w->CurrencyEf()->isReadOnly());
}

TEST_F(PreferencesTest, TheOwnSymbolIsKeptUntilDoneStoresAnother) {
  Globals::ccurrency = 3;
  Globals::currencysymbol = "R";
  PreferenceWindow* w = open();
  EXPECT_EQ(shown(w->CurrencyPopupMenu()), "Other");
  EXPECT_EQ(w->CurrencyEf()->text(), "R");
  EXPECT_FALSE(w->CurrencyEf()->isReadOnly());
  type(w->CurrencyEf(), "kr");
  EXPECT_EQ(Globals::currencysymbol, "R");  // typed: stored only by Done
  done(w);
  EXPECT_EQ(Globals::currencysymbol, "kr");
  EXPECT_EQ(office.refreshes, 1);  // the code stayed 3, the symbol is new

  // Away to euros and Done: the own symbol stays stored.
  w = open();
  w->CurrencyPopupMenu()->setCurrentIndex(2);
  EXPECT_EQ(w->CurrencyEf()->text(), "€");
  EXPECT_TRUE(w->CurrencyEf()->isReadOnly());
  done(w);
  EXPECT_EQ(Globals::ccurrency, 2);
  EXPECT_EQ(Globals::currencysymbol, "kr");
  EXPECT_EQ(office.refreshes, 2);

  // Back to "Other": the field is emptied, and an empty Done gives dollars.
  w = open();
  w->CurrencyPopupMenu()->setCurrentIndex(3);
  EXPECT_EQ(w->CurrencyEf()->text(), "");
  EXPECT_EQ(Globals::CurrencySymbol(), "kr");  // the code changes at once
  done(w);
  EXPECT_EQ(Globals::ccurrency, 0);
  EXPECT_EQ(Globals::currencysymbol, "$");
}

TEST_F(PreferencesTest, TheRateIsReadFromItsTextAndTakesFourCharacters) {
  const struct {
    const char* typed;
    float rate;
    const char* shownAgain;
  } cases[] = {{"17.5", 17.5f, "17.5"}, {"abc", 0.0f, "0"}, {"12.3", 12.3f, "12.3"}, {"8%", 8.0f, "8"}, {"", 0.0f, "0"},
               {"1,5", 15.0f, "15"}};  // a comma groups digits, as on every page
  for (const auto& c : cases) {
    PreferenceWindow* w = open();
    type(w->gstEF(), c.typed);
    done(w);
    EXPECT_EQ(Globals::gstrate, c.rate) << c.typed;
    EXPECT_EQ(open()->gstEF()->text(), c.shownAgain) << c.typed;
    testing_support::closeStrayWindows();
  }

  PreferenceWindow* w = open();
  type(w->gstEF(), "12345");
  EXPECT_EQ(w->gstEF()->text(), "1234");
  type(w->gstEF(), "-100");
  done(w);
  EXPECT_EQ(Globals::gstrate, -100.0f);
  EXPECT_EQ(fileLines().at(35), "-100");  // the file keeps what the window took
}

TEST_F(PreferencesTest, ReturnAndEscapePressDoneWhileTheCloseBoxDropsWhatWasTyped) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    Preferences::CompanyName = "Revov Adiduvira";
    QFile::remove(preferenceFile());
    PreferenceWindow* w = open();
    type(w->CompanyNameEditField(), "Nimbus Computers");
    QTest::keyClick(w->CompanyNameEditField(), key);
    EXPECT_FALSE(w->isVisible()) << key;
    EXPECT_EQ(Preferences::CompanyName, "Nimbus Computers") << key;
    ASSERT_EQ(fileLines().size(), 36) << key;
    EXPECT_EQ(fileLines().at(1), "Nimbus Computers") << key;
    EXPECT_TRUE(Globals::gsavegame) << key;  // the name is kept in saved games
    Globals::gsavegame = false;
    testing_support::closeStrayWindows();
  }

  // The close box: choices made with controls stay for the run, typed ones
  // are dropped, and no file is written.
  QFile::remove(preferenceFile());
  PreferenceWindow* w = open();
  type(w->CompanyNameEditField(), "Orbit Systems");
  type(w->NewspaperNameEditField(), "Daily Byte");
  type(w->gstEF(), "15");
  w->SpeechOnCheckBox()->click();
  w->EasyOrderCheckBox()->click();
  w->WorksheetTypePopupMenu()->setCurrentIndex(1);
  w->CurrencyPopupMenu()->setCurrentIndex(0);
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(QFile::exists(preferenceFile()));
  EXPECT_EQ(Preferences::CompanyName, "Nimbus Computers");
  EXPECT_EQ(Preferences::NewspaperName, "Rav Arod Ered Uruzozoze");
  EXPECT_EQ(Globals::gstrate, 10.0f);
  EXPECT_FALSE(Preferences::SpeechOn);
  EXPECT_FALSE(Preferences::EasyOrderOption);
  EXPECT_EQ(Preferences::WorksheetType, 1);
  EXPECT_EQ(Globals::ccurrency, 0);
  EXPECT_EQ(office.refreshes, 0);
  EXPECT_FALSE(Globals::gsavegame);
  EXPECT_EQ(PreferenceWindow::existing(), nullptr);  // the next opening builds it anew
}

// The names and the own symbol take as many whole characters as the
// preference file and a saved game keep, typed or pasted: an emoji is one
// character, never cut in two, and Done stores and writes it whole.
TEST_F(PreferencesTest, TheTextFieldsTakeWholeCharactersTypedOrPasted) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  auto typeSmiles = [&](QLineEdit* f, int n) {
    for (int i = 0; i < n; ++i) QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, smile, Qt::NoModifier);
  };
  auto paste = [](QLineEdit* f, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
  };
  struct Field {
    const char* name;
    QLineEdit* (PreferenceWindow::*field)() const;
    int limit;
    int line;  // of the preference file
    const QString* stored;
  };
  const Field fields[] = {
      {"company", &PreferenceWindow::CompanyNameEditField, 255, 2, &Preferences::CompanyName},
      {"newspaper", &PreferenceWindow::NewspaperNameEditField, 255, 3, &Preferences::NewspaperName},
      {"own symbol", &PreferenceWindow::CurrencyEf, 8, 35, &Globals::currencysymbol},
  };
  for (const Field& f : fields) {
    const int n = f.limit;
    const struct {
      const char* name;
      std::function<void(QLineEdit*)> edit;
      QString kept;
      int cursor;  // in UTF-16 units, as the field counts
    } cases[] = {
        {"typed to the limit and one more", [&](QLineEdit* e) { typeSmiles(e, n + 1); }, smile.repeated(n), 2 * n},
        {"one short of the limit in letters, then one typed",
         [&](QLineEdit* e) { QTest::keyClicks(e, QString(n - 1, u'x')); typeSmiles(e, 1); },
         QString(n - 1, u'x') + smile, n + 1},
        {"pasted over the limit", [&](QLineEdit* e) { paste(e, smile.repeated(n + 3)); }, smile.repeated(n), 2 * n},
        {"pasted between two letters",
         [&](QLineEdit* e) {
           QTest::keyClicks(e, QStringLiteral("ab"));
           e->setCursorPosition(1);
           paste(e, smile.repeated(n));
         },
         "a" + smile.repeated(n - 2) + "b", 1 + 2 * (n - 2)},
        {"pasted onto a full field", [&](QLineEdit* e) { typeSmiles(e, n); paste(e, QStringLiteral("x")); },
         smile.repeated(n), 2 * n},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << f.name << ": " << c.name);
      Preferences::PreferenceDefaults();
      Globals::ccurrency = 3;  // "Other": the symbol field takes typing
      Globals::currencysymbol = QStringLiteral("$");
      PreferenceWindow* w = open();
      QLineEdit* field = (w->*f.field)();
      field->clear();
      field->setFocus();
      c.edit(field);
      EXPECT_EQ(field->text(), c.kept);
      EXPECT_EQ(field->cursorPosition(), c.cursor);
      done(w);
      EXPECT_EQ(*f.stored, c.kept);
      ASSERT_EQ(fileLines().size(), 36);
      EXPECT_EQ(fileLines().at(f.line - 1), c.kept);
      // The next opening shows it whole again.
      EXPECT_EQ((open()->*f.field)()->text(), c.kept);
      testing_support::closeStrayWindows();
    }
  }
}

// A company or newspaper name that shows nothing (blanks, zero-width spaces)
// is no name: Done stores it as an empty name, so no heading, title or file
// name is made of characters nobody can see.
TEST_F(PreferencesTest, ANameThatShowsNothingIsStoredEmpty) {
  for (const QString& blanks :
       {QStringLiteral("   "), QStringLiteral(" \u00A0 \u3000"), QStringLiteral("\u200B\u200B\u200B")}) {
    Preferences::PreferenceDefaults();
    Globals::gsavegame = false;
    PreferenceWindow* w = open();
    for (QLineEdit* field : {w->CompanyNameEditField(), w->NewspaperNameEditField()}) {
      type(field, QString());
      // Each blank as a key of its own, the no-break and ideographic spaces too.
      for (const QChar c : blanks) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
      EXPECT_EQ(field->text(), blanks);
    }
    done(w);
    EXPECT_EQ(Preferences::CompanyName, "");
    EXPECT_EQ(Preferences::NewspaperName, "");
    EXPECT_TRUE(Globals::gsavegame);
    ASSERT_EQ(fileLines().size(), 36);
    EXPECT_EQ(fileLines().at(1), "");
    EXPECT_EQ(fileLines().at(2), "");
    testing_support::closeStrayWindows();
  }
}

TEST_F(PreferencesTest, WorksheetsAreReadAgainOnlyWhenTheirSetChanged) {
  // Each set with its 21 worksheets.
  putResource("WorksheetsJnr.txt", QByteArray("Junior sheet\nA part costs $5.\n*\n").repeated(21));
  putResource("Worksheets.txt", QByteArray("Senior sheet\nA part costs $5.\n*\n").repeated(21));
  Globals::ccurrency = 3;
  Globals::currencysymbol = "R";
  const struct {
    const char* name;
    std::vector<int> picks;
    const char* title;  // "" when nothing was read
  } cases[] = {
      {"junior to senior", {1}, "Senior sheet"},
      {"junior, senior, junior", {1, 0}, ""},
      {"no change", {}, ""},
  };
  for (const auto& c : cases) {
    Preferences::WorksheetType = 0;
    Globals::WorksheetTitle.clear();
    Globals::WorksheetText.clear();
    PreferenceWindow* w = open();
    for (const int row : c.picks) w->WorksheetTypePopupMenu()->setCurrentIndex(row);
    type(w->CurrencyEf(), "kr");
    done(w);
    if (*c.title) {
      ASSERT_EQ(Globals::WorksheetTitle.size(), 21u) << c.name;
      EXPECT_EQ(Globals::WorksheetTitle.at(0), c.title) << c.name;
      // Read before the new symbol was stored.
      EXPECT_TRUE(Globals::WorksheetText.at(0).contains("costs R5.")) << c.name;
    } else {
      EXPECT_TRUE(Globals::WorksheetTitle.empty()) << c.name;
    }
    Globals::currencysymbol = "R";
    testing_support::closeStrayWindows();
  }
  EXPECT_TRUE(prompts.shown.empty());

  // A missing file is told by the loader, and Done goes on.
  office.refreshes = 0;
  QFile::remove(QDir(resources.path()).filePath("Worksheets.txt"));
  Preferences::WorksheetType = 0;
  PreferenceWindow* w = open();
  w->WorksheetTypePopupMenu()->setCurrentIndex(1);
  w->CurrencyPopupMenu()->setCurrentIndex(1);
  done(w);
  EXPECT_EQ(prompts.messages(), QStringList{"Worksheet.txt file missing."});
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(fileLines().at(27), "1");
  EXPECT_EQ(office.refreshes, 1);
}

// With no folder for the file, Done tells so once and still closes and
// redraws; the settings stay for the run.
TEST_F(PreferencesTest, DoneWithoutAFolderForTheFileTellsOnceAndGoesOn) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QFile blocker(home.filePath("not a folder"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", home.filePath("not a folder/share").toLocal8Bit());

  PreferenceWindow* w = open();
  type(w->CompanyNameEditField(), "Nimbus Computers");
  w->CurrencyPopupMenu()->setCurrentIndex(2);
  done(w);
  qputenv("XDG_DATA_HOME", dataHome);

  EXPECT_EQ(prompts.messages(), QStringList{"Problems writing Preferences."});
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(office.refreshes, 1);
  EXPECT_EQ(Preferences::CompanyName, "Nimbus Computers");
  EXPECT_EQ(Globals::ccurrency, 2);
}

TEST_F(PreferencesTest, TheVoiceButtonShowsTheVoicesOverTheSettings) {
  PreferenceWindow* w = open();
  QWidget* voices = nullptr;
  bool settingsOpen = false;
  runner.script.push_back([&](QWidget* shownWindow) {
    voices = shownWindow;
    settingsOpen = w->isVisible();
  });
  QTest::mouseClick(w->VoiceSetupBtn(), Qt::LeftButton);
  EXPECT_EQ(runner.titles, QStringList{"Default Voices"});
  EXPECT_NE(voices, nullptr);
  EXPECT_TRUE(settingsOpen);
  EXPECT_TRUE(w->isVisible());  // the settings go on afterwards
  EXPECT_EQ(Preferences::ProductionSpeed, 2);
}

TEST_F(PreferencesTest, EditPreferencesShowsTheWindowModallyCentredOnTheScreen) {
  MenuBar1::ClearMenuHandlers();
  App::InstallMenuBar();
  App::AddMenuHandlers();
  PreferenceWindow* seen = nullptr;
  QSize size;
  runner.script.push_back([&](QWidget* w) {
    seen = qobject_cast<PreferenceWindow*>(w);
    size = w->size();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  MenuBar1::instance()->item("EditPreferences")->trigger();
  EXPECT_EQ(runner.titles, QStringList{"Preferences"});
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(size, QSize(543, 293));
  EXPECT_EQ(fileLines().size(), 36);  // Escape pressed Done
}

// Every caption fits its control in the font it writes in.
TEST_F(PreferencesTest, EveryCaptionFitsItsControl) {
  PreferenceWindow* w = open();
  for (const QLabel* label : w->findChildren<QLabel*>())
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->objectName().toStdString();
  for (const QPushButton* button : w->findChildren<QPushButton*>())
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 10, button->width())
        << button->objectName().toStdString();
  for (const QCheckBox* box : w->findChildren<QCheckBox*>())
    EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
  for (const QComboBox* popup : w->findChildren<QComboBox*>())
    for (int row = 0; row < popup->count(); ++row)
      EXPECT_LT(popup->fontMetrics().horizontalAdvance(popup->itemText(row)), popup->width() - 30)
          << popup->objectName().toStdString();
  for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(w->rect().contains(child->geometry())) << child->objectName().toStdString();
}
