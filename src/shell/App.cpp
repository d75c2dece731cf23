/*
 * Sets up the application object and carries the program's start-up steps and every menu command.
 * The constructor names the program, picks its icon, creates the menu bar, binds each handler of
 * kBindings to its item name, and installs the accessor that gives the office window the bar and
 * puts the office under OfficeWatcher. Start defers StartUp to the event loop, which runs the
 * guarded steps of Event_Open and then opens any handed-over game; later games arrive through the
 * FileOpen event. A handler that returns false lets MenuBar1 go on to a standard action, which is
 * how Quit reaches StandardQuit and QuitWithStatus.
 */
#include "shell/App.h"

#include <array>
#include <new>
#include <stdexcept>

#include <QAction>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "endgame/TopTenWindow.h"
#include "model/DataFiles.h"
#include "model/GameFiles.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "model/Resources.h"
#include "office/Office1024Window.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/Printing.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompts.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/widgets/UrlOpener.h"
#include "records/WorksheetWnd.h"
#include "scenes/SceneServices.h"
#include "settings/AboutWindow.h"
#include "settings/PreferenceWindow.h"
#include "shell/MakerAddresses.h"
#include "shell/MenuBar1.h"
#include "shell/MenuCommands.h"
#include "shell/ScenarioWnd.h"

namespace {

// Ends the program once the office window has closed: the office asks about
// unsaved changes in its close request, and other windows (a worksheet, the
// about box) do not keep the program running after it.
class OfficeWatcher final : public QObject {
 public:
  using QObject::QObject;
  // Watching the same office twice does nothing, so the office accessor can call this on every
  // lookup without stacking filters or destroyed connections. Destruction of the office ends the
  // program outright.
  void watch(QWidget* office) {
    if (m_Watched.contains(office)) return;
    m_Watched << office;
    office->installEventFilter(this);
    connect(office, &QObject::destroyed, this, [] { platform::endProgram(); });
  }
  // Sees the office's Close event before the office does and returns false, so the office still
  // answers it. The zero-delay timer lets that answer land first: an accepted close has hidden the
  // window, while an ignored one (the player cancelled the save question) leaves it visible and
  // the program runs on. The QPointer turns null if the office was deleted meanwhile.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      QPointer<QWidget> office = qobject_cast<QWidget*>(object);
      // Decided after the close request has been answered.
      QTimer::singleShot(0, this, [office] {
        if (!office || office->isHidden()) platform::endProgram();
      });
    }
    return false;
  }

 private:
  // Guarded pointers, so an office that has been destroyed turns null and no longer matches a
  // newly passed office.
  QList<QPointer<QObject>> m_Watched;
};

// One watcher, parented to the application object so it is deleted with it; should it be
// destroyed, the QPointer turns null and the next call makes a new one.
OfficeWatcher* officeWatcher() {
  static QPointer<OfficeWatcher> watcher;
  if (!watcher) watcher = new OfficeWatcher(QCoreApplication::instance());
  return watcher;
}

// The number goes into Globals::worksheet before ShowChosen runs, so the window reads the new
// choice. Answering false makes RunCommand look next for a standard action under the item's name.
bool showWorksheet(qint64 number) {
  Globals::worksheet = number;
  WorksheetWnd::ShowChosen();
  return false;
}

// The message of a failure while a handed-over game is read.
QString openDocumentMessage(std::exception_ptr failure) {
  // Rethrows the stored failure to sort it by type: the first matching catch gives its message,
  // and any other type, derived from std::exception or not, falls through to the generic message
  // below.
  try {
    std::rethrow_exception(failure);
  } catch (const std::out_of_range&) {
    return QStringLiteral("The program has accessed non-existant data storage.");
  } catch (const std::bad_alloc&) {
    return QStringLiteral("The program has run out of memory.");
  } catch (const platform::NilObject&) {
    return QStringLiteral("The program is missing a needed item.");
  } catch (...) {
  }
  return QStringLiteral("The program has encountered an unknown error.");
}

using Handler = bool (*)();
// Pairs an item name with a plain function pointer; AddMenuHandlers wraps each pointer in a
// std::function for MenuBar1.
struct Binding {
  const char* item;
  Handler handler;
};

// Handlers in binding order. The last three carry names that no item of the
// bar has, so they never run.
const std::array<Binding, 38> kBindings{{
    {"GameBusinessLog", &App::GameBusinessLog_Action},
    {"FileSave", &App::FileSave_Action},
    {"FilePageSetup", &App::FilePageSetup_Action},
    {"AppleAbout", &App::AppleAbout_Action},
    {"GameTopTenCompanies", &App::GameTopTenCompanies_Action},
    {"WorksheetsSimulations", &App::WorksheetsSimulations_Action},
    {"WorksheetsHardware", &App::WorksheetsHardware_Action},
    {"WorksheetsSoftware", &App::WorksheetsSoftware_Action},
    {"WorksheetsNetworks", &App::WorksheetsNetworks_Action},
    {"WorksheetsSystems", &App::WorksheetsSystems_Action},
    {"WorksheetsDatabases", &App::WorksheetsDatabases_Action},
    {"WorksheetsSpreadsheets", &App::WorksheetsSpreadsheets_Action},
    {"WorksheetsAdvertising", &App::WorksheetsAdvertising_Action},
    {"WorksheetsProgramming", &App::WorksheetsProgramming_Action},
    {"WorksheetsWebDesign", &App::WorksheetsWebDesign_Action},
    {"WorksheetsMarkets", &App::WorksheetsMarkets_Action},
    {"EditPreferences", &App::EditPreferences_Action},
    {"HelpMarletHelp", &App::HelpMarletHelp_Action},
    {"HelpFeedback", &App::HelpFeedback_Action},
    {"HelpWebSupport", &App::HelpWebSupport_Action},
    {"TheGameStrategy", &App::TheGameStrategy_Action},
    {"TheGameMakingComputers", &App::TheGameMakingComputers_Action},
    {"TheGameLog", &App::TheGameLog_Action},
    {"TheGameEvaluation", &App::TheGameEvaluation_Action},
    {"TheGameStaffServices", &App::TheGameStaffServices_Action},
    {"TheGameProduction", &App::TheGameProduction_Action},
    {"TheGameSales", &App::TheGameSales_Action},
    {"TheGameAdvertising", &App::TheGameAdvertising_Action},
    {"TheGameBanking", &App::TheGameBanking_Action},
    {"WorksheetsTheGame", &App::WorksheetsTheGame_Action},
    {"FileQuit", &App::FileQuit_Action},
    {"FileSaveAs", &App::FileSaveAs_Action},
    {"TheGameAccounts", &App::TheGameAccounts_Action},
    {"FileNew", &App::FileNew_Action},
    {"FileOpen", &App::FileOpen_Action},
    {"Songs", &App::Songs_Action},
    {"HelpVersionCheck", &App::HelpVersionCheck_Action},
    {"HelpWebResources", &App::HelpWebResources_Action},
}};

// The items the enabling event switches on, in its order.
constexpr std::array<const char*, 18> kEnabledItems{
    "AppleAbout",          "EditPreferences",       "FilePageSetup",          "HelpMarletHelp",
    "GameBusinessLog",     "GameTopTenCompanies",   "WorksheetsTheGame",      "WorksheetsAdvertising",
    "WorksheetsDatabases", "WorksheetsHardware",    "WorksheetsMarkets",      "WorksheetsNetworks",
    "WorksheetsProgramming", "WorksheetsSimulations", "WorksheetsSoftware",   "WorksheetsSpreadsheets",
    "WorksheetsSystems",   "WorksheetsWebDesign"};

}  // namespace

// ---------------------------------------------------------------- start-up

QString App::VersionText() {
  // Joins the three numbers with dots: 1, 1 and 2 give "1.1.2". StageCode and NonReleaseVersion do
  // not appear in the text.
  return QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

App::App(int& argc, char** argv) : platform::GuardedApplication(argc, argv) {
  setApplicationName(QStringLiteral("Marlet"));
  setApplicationVersion(VersionText());
  setDesktopFileName(QStringLiteral("example.marlet.Marlet"));
  setFont(platform::SystemFont());
  // A theme icon of the program's name is preferred; the bundled MLIcon64 image is the fallback,
  // and when both are missing the window icon is left unset.
  QIcon icon = QIcon::fromTheme(QStringLiteral("marlet"));
  if (icon.isNull()) {
    const QImage picture = Resources::MLIcon64();
    if (!picture.isNull()) icon = QIcon(QPixmap::fromImage(picture));
  }
  if (!icon.isNull()) setWindowIcon(icon);
  InstallMenuBar();
  AddMenuHandlers();
  InstallOfficeWindow();
  InstallSceneServices();
}

App::~App() = default;

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

void App::InstallMenuBar() {
  MenuBar1::instance();
  // FileQuit_Action answers false, so choosing Quit runs this standard action, the standard quit.
  MenuBar1::SetStandardAction(QStringLiteral("FileQuit"), &App::StandardQuit);
  // The installed hook runs Event_EnableMenuItems.
  Globals::InstallMenuUpdate([] { Event_EnableMenuItems(); });
}

void App::AddMenuHandlers() {
  // Each binding replaces any handler already stored under its name, so a name listed twice keeps
  // its last handler. The lambda captures the bare function pointer by value.
  for (const Binding& b : kBindings) {
    const Handler handler = b.handler;
    MenuBar1::AddMenuHandler(QString::fromLatin1(b.item), [handler] { return handler(); });
  }
}

void App::InstallOfficeWindow() {
  // The accessor answers nullptr when no office window exists. It attaches the bar only when the
  // office does not carry it yet, and calls WatchOffice on each lookup, which skips an office
  // already watched.
  Globals::InstallOfficeWindow([]() -> OfficeServices* {
    Office1024Window* office = Office1024Window::instance();
    if (!office) return nullptr;
    MenuBar1* bar = MenuBar1::instance();
    if (office->menuWidget() != bar) office->setMenuBar(bar);
    WatchOffice(office);
    return office;
  });
}

void App::Start(const QStringList& arguments) {
  // value(1) yields an empty string when no game was named, which StartUp takes as no document.
  // The zero-delay timer runs StartUp only once the event loop is running.
  const QString document = arguments.value(1);
  QTimer::singleShot(0, this, [document] { StartUp(document); });
}

void App::StartUp(const QString& document) {
  // With a game handed over, the first new game and the opened game read
  // the advice files one straight after the other: a missing one is told
  // once.
  if (!document.isEmpty()) Globals::AdviceAbsenceToldAtStart = QStringList();
  Event_Open();
  // The document opens under its own guard, after Event_Open has finished, so a failure there
  // shows its own message.
  if (!document.isEmpty()) platform::guard([&] { Event_OpenDocument(document); });
  // Resetting after the document limits the single telling to these two reads; with no document
  // the value was never set here.
  Globals::AdviceAbsenceToldAtStart.reset();
}

bool App::event(QEvent* event) {
  // The desktop's request to open a file while the program runs arrives as this event; true marks
  // it consumed, and every other event goes to the base class.
  if (event->type() == QEvent::FileOpen) {
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    platform::guard([&] { Event_OpenDocument(path); });
    return true;
  }
  return platform::GuardedApplication::event(event);
}

// ---------------------------------------------------------------- events

void App::Event_Open() {
  // Each step runs on its own: a failure shows its message and the next step
  // still runs, so the first game starts and the scenario shows.
  platform::guard([] { Preferences::InitPreferences(); });
  platform::guard([] { Preferences::LoadAllSounds(); });
  platform::guard([] { Globals::LoadPartDatabase(); });
  platform::guard([] { Globals::LoadHeadlines(); });
  platform::guard([] { Globals::LoadWorksheets(); });
  platform::guard([] { Globals::SetOfficeWindow(); });
  platform::guard([] { Globals::StartBrowserGeometry(); });
  // The first new game follows the data loads above, and the scenario window comes last.
  platform::guard([] { GameState::ExecuteNewGame(); });
  platform::guard([] { platform::runModal(ScenarioWnd::instance()); });
}

void App::Event_OpenDocument(const QString& path) {
  // An empty path or one that is not a regular file, such as a folder or a removed file, is told
  // with a message and nothing else happens.
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    platform::prompts().ok(QStringLiteral("Getting a Nil error on double click"));
    return;
  }
  try {
    // The running game's unsaved changes are asked about first, as File > Open asks.
    if (!Globals::SaveCheckOpen()) return;
    // Any exception from the save check or the load is caught here and turned into a message by
    // openDocumentMessage.
    GameState::LoadGameFromFile(path);
  } catch (...) {
    platform::prompts().ok(openDocumentMessage(std::current_exception()));
  }
}

bool App::Event_UnhandledException(std::exception_ptr error) {
  platform::reportFailure(error);
  return true;
}

// The answer of Event_UnhandledException is discarded here.
void App::UnhandledException(std::exception_ptr failure) noexcept { Event_UnhandledException(failure); }

// Enables the items of kEnabledItems in order. A missing item throws NilObject at once, so the
// items before it stay enabled and those after it are left as they were.
void App::Event_EnableMenuItems() {
  MenuBar1* bar = MenuBar1::instance();
  for (const char* name : kEnabledItems) {
    QAction* item = bar->item(QString::fromLatin1(name));
    if (!item) throw platform::NilObject("menu item");
    item->setEnabled(true);
  }
}

void App::StandardQuit() { QuitWithStatus(0); }

bool App::QuitWithStatus(int status) {
  // The status is set before the close is tried, because an office closed from here can end the
  // program through OfficeWatcher and must already carry it.
  platform::setExitStatus(status);
  QWidget* office = nullptr;
  try {
    // A missing office window throws NilObject, and an office that is not a QWidget casts to
    // nullptr; both count as no office.
    office = dynamic_cast<QWidget*>(&Globals::GetOfficeWindow());
  } catch (const platform::NilObject&) {
    office = nullptr;
  }
  // The office's close request asks about unsaved changes; Cancel keeps it open.
  if (office && office->isVisible() && !office->close()) {
    // Cancelling puts the status back to 0, so a later ending by another way does not carry it.
    platform::setExitStatus(0);
    return false;
  }
  // A hidden or missing office has nothing to ask, so the program ends straight away.
  platform::endProgram();
  return true;
}

void App::WatchOffice(QWidget* office) {
  // Skipped when there is no office or no application object, since the watcher is parented to the
  // application object.
  if (office && QCoreApplication::instance()) officeWatcher()->watch(office);
}

// ---------------------------------------------------------------- commands

bool App::FileNew_Action() {
  GameState::ExecuteNewGame();
  Globals::saveas = true;  // the next save asks for a file, even when the new game was called off
  return true;
}

bool App::FileOpen_Action() {
  GameState::ExecuteOpenGame();
  return true;
}

bool App::FileSave_Action() {
  GameState::ExecuteSaveGame();
  // Answers false, so RunCommand then looks for a standard action under FileSave.
  return false;
}

bool App::FileSaveAs_Action() {
  // Save As differs from Save only in setting this flag before the save.
  Globals::saveas = true;
  GameState::ExecuteSaveGame();
  return false;
}

bool App::FilePageSetup_Action() {
  platform::runPageSetup(Globals::PageSetup);
  return false;
}

// Does nothing and answers false, so RunCommand falls through to the standard action
// InstallMenuBar set for FileQuit.
bool App::FileQuit_Action() { return false; }

bool App::EditPreferences_Action() {
  // The window is parented to the office when one exists.
  platform::runModal(PreferenceWindow::instance(platform::OfficeWidgetIfAny()));
  return false;
}

bool App::GameBusinessLog_Action() {
  ToggleBusinessLog();
  return false;
}

bool App::GameTopTenCompanies_Action() {
  platform::runModal(TopTenWindow::instance());
  return false;
}

bool App::WorksheetsSimulations_Action() { return showWorksheet(1); }
bool App::WorksheetsHardware_Action() { return showWorksheet(2); }
bool App::WorksheetsSoftware_Action() { return showWorksheet(3); }
bool App::WorksheetsNetworks_Action() { return showWorksheet(4); }
bool App::WorksheetsSystems_Action() { return showWorksheet(5); }
bool App::WorksheetsDatabases_Action() { return showWorksheet(6); }
bool App::WorksheetsSpreadsheets_Action() { return showWorksheet(7); }
bool App::WorksheetsAdvertising_Action() { return showWorksheet(8); }
bool App::WorksheetsProgramming_Action() { return showWorksheet(9); }
bool App::WorksheetsWebDesign_Action() { return showWorksheet(10); }
bool App::WorksheetsMarkets_Action() { return showWorksheet(11); }
bool App::TheGameStrategy_Action() { return showWorksheet(12); }
bool App::TheGameMakingComputers_Action() { return showWorksheet(13); }
bool App::TheGameStaffServices_Action() { return showWorksheet(14); }
bool App::TheGameProduction_Action() { return showWorksheet(15); }
bool App::TheGameSales_Action() { return showWorksheet(16); }
bool App::TheGameAccounts_Action() { return showWorksheet(17); }
bool App::TheGameAdvertising_Action() { return showWorksheet(18); }
bool App::TheGameBanking_Action() { return showWorksheet(19); }
bool App::TheGameLog_Action() { return showWorksheet(20); }
bool App::TheGameEvaluation_Action() { return showWorksheet(21); }

bool App::WorksheetsTheGame_Action() { return false; }

bool App::HelpMarletHelp_Action() {
  const QString manual = Resources::Path(QStringLiteral("MarletManual.pdf"));
  // When the manual is missing from the resources, nothing opens and no message is shown.
  if (QFileInfo(manual).isFile()) platform::openUrl(QUrl::fromLocalFile(manual));
  return false;
}

// The subject and body are already percent-encoded, with %20 for each space, so the strict parse
// in HelpFeedback_Action accepts the link.
QString App::FeedbackLink() {
  return QStringLiteral("mailto:") + QString::fromLatin1(MakerAddresses::SupportEmail) +
         QStringLiteral("?subject=Marlet%20Feedback%20Report&body=State:-%20Problem;%20OS%20Type;"
                        "%20Computer%20Specs;%20Printer");
}

bool App::HelpFeedback_Action() {
  platform::openUrl(QUrl(FeedbackLink(), QUrl::StrictMode));
  return false;
}

bool App::HelpWebSupport_Action() {
  platform::openUrl(QUrl(QString::fromLatin1(MakerAddresses::WebSite), QUrl::StrictMode));
  return false;
}

bool App::AppleAbout_Action() {
  // The about box is shown without blocking; raising and activating bring an already open box to
  // the front.
  AboutWindow* about = AboutWindow::instance(platform::OfficeWidgetIfAny());
  about->show();
  about->raise();
  about->activateWindow();
  return false;
}

// These three answer false without acting, so each falls through to a standard action of its name,
// if one is set.
bool App::Songs_Action() { return false; }
bool App::HelpVersionCheck_Action() { return false; }
bool App::HelpWebResources_Action() { return false; }
