// Every window of the program: the buttons its title bar asks the desktop
// for, and where the windows centred over the office stand at the moment they
// first show (the desktop frames a window where it stands then).

#include <functional>
#include <vector>

#include <QFile>

#include "advisers/FileWindow.h"
#include "advisers/MarketingWindow.h"
#include "advisers/StaffDialogWindow.h"
#include "browser/accounts/AccountingWindow.h"
#include "browser/accounts/SalesWindow.h"
#include "browser/frame/BankingWindow.h"
#include "browser/frame/HomeWindow.h"
#include "browser/frame/PersonnelWindow.h"
#include "browser/loans/LoanApplicationWindow.h"
#include "browser/loans/LoanRepaymentWindow.h"
#include "browser/purchasing/AdvertisingWindow.h"
#include "browser/purchasing/PurchasingWindow.h"
#include "browser/staff/NewHireWindow.h"
#include "browser/staff/WageWindow.h"
#include "endgame/EndOfGame.h"
#include "endgame/TopTenNameWnd.h"
#include "endgame/TopTenWindow.h"
#include "office/Office1024Window.h"
#include "platform/widgets/WindowKit.h"
#include "records/EventLogWindow.h"
#include "records/NewsWindow.h"
#include "records/WorksheetWnd.h"
#include "scenes/ProductionWindow.h"
#include "scenes/RandomEventWindow.h"
#include "scenes/SalesCentreWindow.h"
#include "scenes/SalesMeetingWindow.h"
#include "secretary/SecretaryDialogWindow.h"
#include "secretary/SetVoiceWnd.h"
#include "settings/AboutWindow.h"
#include "settings/PreferenceWindow.h"
#include "shell/ScenarioWnd.h"
#include "shell/ShellFixture.h"
#include "staffdb/StaffDBWnd.h"
#include "support/FakeScreen.h"

namespace {

class WindowsTest : public shell_tests::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The secretary meets only with her answers at hand; the worksheets and
    // the newspaper need something to show.
    ASSERT_TRUE(QFile::copy(QStringLiteral(MARLET_SOURCE_DIR "/resources/Responses.txt"),
                            QDir(resources.path()).filePath(QStringLiteral("Responses.txt"))));
    Globals::NewsHeadlines = {QStringLiteral("Headline")};
    Globals::NewsStories = {QStringLiteral("Story")};
    for (int i = 0; i < 21; ++i) {
      Globals::WorksheetTitle.push_back(QStringLiteral("Worksheet %1").arg(i));
      Globals::WorksheetText.push_back(QStringLiteral("Questions %1").arg(i));
    }
  }
};

template <class W>
QWidget* made() {
  return W::instance();
}

using platform::TitleBar;

}  // namespace

// Close only, or close with minimise and maximise, as each window's layout
// lists them, and never more: a window manager that follows the hints draws
// these buttons and no others.
TEST_F(WindowsTest, EveryWindowAsksForTheTitleBarButtonsOfItsLayout) {
  struct Case { const char* name; QWidget* (*make)(); TitleBar bar; };
  const Case cases[] = {
      {"office", made<Office1024Window>, TitleBar::CloseMinMax},
      {"scenario", made<ScenarioWnd>, TitleBar::CloseMinMax},
      {"production scene", made<ProductionWindow>, TitleBar::Close},
      {"sales scene", made<SalesCentreWindow>, TitleBar::Close},
      {"conference room", made<SalesMeetingWindow>, TitleBar::Close},
      {"random event", made<RandomEventWindow>, TitleBar::Close},
      {"home page", made<HomeWindow>, TitleBar::CloseMinMax},
      {"banking page", made<BankingWindow>, TitleBar::CloseMinMax},
      {"personnel page", made<PersonnelWindow>, TitleBar::CloseMinMax},
      {"purchasing page", made<PurchasingWindow>, TitleBar::CloseMinMax},
      {"advertising page", made<AdvertisingWindow>, TitleBar::CloseMinMax},
      {"hiring page", made<NewHireWindow>, TitleBar::CloseMinMax},
      {"wage page", made<WageWindow>, TitleBar::CloseMinMax},
      {"loan application page", made<LoanApplicationWindow>, TitleBar::CloseMinMax},
      {"loan repayment page", made<LoanRepaymentWindow>, TitleBar::CloseMinMax},
      {"accounts page", made<AccountingWindow>, TitleBar::CloseMinMax},
      {"sales history page", made<SalesWindow>, TitleBar::CloseMinMax},
      {"meeting", made<StaffDialogWindow>, TitleBar::Close},
      {"market analyst", made<MarketingWindow>, TitleBar::Close},
      {"parts database", made<FileWindow>, TitleBar::Close},
      {"secretary", made<SecretaryDialogWindow>, TitleBar::Close},
      {"default voices", made<SetVoiceWnd>, TitleBar::Close},
      {"newspaper", made<NewsWindow>, TitleBar::Close},
      {"business log", made<EventLogWindow>, TitleBar::CloseMinMax},
      {"worksheet", made<WorksheetWnd>, TitleBar::CloseMinMax},
      {"top-ten entry", made<TopTenNameWnd>, TitleBar::CloseMinMax},
      {"top ten", made<TopTenWindow>, TitleBar::Close},
      {"staff details", made<StaffDBWnd>, TitleBar::Close},
      {"preferences", made<PreferenceWindow>, TitleBar::CloseMinMax},
      {"about", made<AboutWindow>, TitleBar::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<QWidget> window = c.make();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isWindow());
    const Qt::WindowFlags flags = window->windowFlags();
    // Only the hints given count: the desktop adds nothing of its own.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    const bool minMax = c.bar == TitleBar::CloseMinMax;
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), minMax);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), minMax);
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    // Shown, it keeps them.
    window->show();
    EXPECT_EQ(window->windowFlags(), flags);
    if (window) window->close();
    shell_tests::closeStrayWindows();
  }
}

// The windows that stand over the office take their place before the
// desktop makes them (a desktop frames a window where it stands then; one
// moved while being shown would stand off by its frame), by one rule, left =
// trunc((office width - own width) / 2 + office left), for offices of odd and
// even widths.
TEST_F(WindowsTest, CentredWindowsArePlacedBeforeTheDesktopMakesThem) {
  testing_support::FakeScreen screen(QRect(0, 0, 1920, 1080), QMargins(1, 20, 1, 5));
  // Where each top-level window stood as its native window was made.
  struct Made { QString title; int left; int width; };
  std::vector<Made> made;
  struct Recorder : QObject {
    std::function<void(QWidget*)> seen;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::WinIdChange)
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) seen(w);
      return false;
    }
  } recorder;
  recorder.seen = [&](QWidget* w) { made.push_back({w->windowTitle(), w->x(), w->width()}); };
  qApp->installEventFilter(&recorder);

  struct Opener { const char* title; std::function<void()> open; };
  const Opener openers[] = {
      {"Business Log for Revov", [] { choose("GameBusinessLog"); }},
      {"Top Ten Companies", [] { choose("GameTopTenCompanies"); }},
      {"Top Ten Entry", [] { EndOfGame::instance().AskTopTenName(); }},
      {"Scenario", [] { platform::runModal(ScenarioWnd::instance()); }},
      {"Worksheet Assignment", [] { choose("WorksheetsSimulations"); }},
      {"About Marlet", [] { choose("AppleAbout"); }},
  };
  Preferences::CompanyName = QStringLiteral("Revov");
  struct Office { qint64 left, width; };
  for (const Office o : {Office{100, 1024}, Office{200, 965}, Office{0, 1023}, Office{341, 1000}}) {
    office.left = o.left;
    office.width = o.width;
    for (const Opener& opener : openers) {
      SCOPED_TRACE(testing::Message() << opener.title << " over an office at " << o.left << ", " << o.width
                                      << " wide");
      made.clear();
      opener.open();
      ASSERT_FALSE(made.empty());  // made, and later destroyed
      EXPECT_EQ(made.front().title, QString::fromUtf8(opener.title));
      EXPECT_EQ(made.front().left, platform::CentredLeft(o.left, o.width, made.front().width))
          << made.front().width << " wide";
      shell_tests::closeStrayWindows();
    }
  }
  qApp->removeEventFilter(&recorder);
  EXPECT_TRUE(prompts.shown.empty()) << prompts.messages().join(QStringLiteral(" | ")).toStdString();
}
