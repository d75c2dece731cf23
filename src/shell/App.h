#pragma once
// The application object: start-up, the game handed over by the desktop, the
// last-resort error message, the enabling of the menu items and every menu
// command.
//
// The start-up steps and the commands are static so that they can run (and
// be tested) under any application object; App itself adds the program's
// identity, the early start-up and the desktop's open-document requests.

#include <exception>

#include <QString>
#include <QStringList>

#include "platform/widgets/GuardedApplication.h"

class QWidget;

class App : public platform::GuardedApplication {
  Q_OBJECT
 public:
  // Version 1.1.2, a final release (stage codes: 0 development, 1 alpha,
  // 2 beta, 3 final).
  static constexpr int MajorVersion = 1;
  static constexpr int MinorVersion = 1;
  static constexpr int BugVersion = 2;
  static constexpr int StageCode = 3;
  static constexpr int NonReleaseVersion = 0;
  static QString VersionText();  // "1.1.2"

  // Early start-up: names and version, the menu bar, the handlers bound by
  // item name, the office window's accessor.
  App(int& argc, char** argv);
  ~App() override;

  // The running application object; nullptr when the program runs under
  // another one (tests).
  static App* instance();

  // Runs StartUp from the event loop with the game named by the first
  // argument, if any.
  void Start(const QStringList& arguments);
  // Event_Open and then, once it has returned, opens document, if any: its
  // first new game and the opened game tell a missing advice file once.
  static void StartUp(const QString& document);

  // Early start-up steps, in order.
  static void InstallMenuBar();      // the one menu bar, and Quit's standard action
  static void AddMenuHandlers();     // binds every handler to its item name
  static void InstallOfficeWindow(); // the office accessor, which gives the office the bar

  // The application events.
  static void Event_Open();
  // A saved game handed over by the desktop (a double-click, the command
  // line): a missing file is told; otherwise the save question for opening
  // comes first, and unless the player cancels the game is opened.
  static void Event_OpenDocument(const QString& path);
  static bool Event_UnhandledException(std::exception_ptr error);
  static void Event_EnableMenuItems();

  // The standard quit: the office's close request asks about unsaved
  // changes; unless the player cancels, the program ends.
  static void StandardQuit();
  // The standard quit, the program then ending with that exit status (the
  // office's close request still asks first). False when the player
  // cancelled: the program runs on, and will end with status 0.
  static bool QuitWithStatus(int status);
  // Ends the program once the office window has closed (by its close box,
  // too), whatever other windows stand open.
  static void WatchOffice(QWidget* office);

  // Menu handlers. True: the command was handled; false: the item's
  // standard action follows (Quit's is the standard quit).
  static bool GameBusinessLog_Action();
  static bool FileSave_Action();
  static bool FilePageSetup_Action();
  static bool AppleAbout_Action();
  static bool Songs_Action();
  static bool GameTopTenCompanies_Action();
  static bool WorksheetsSimulations_Action();
  static bool WorksheetsHardware_Action();
  static bool WorksheetsSoftware_Action();
  static bool WorksheetsNetworks_Action();
  static bool WorksheetsSystems_Action();
  static bool WorksheetsDatabases_Action();
  static bool WorksheetsSpreadsheets_Action();
  static bool WorksheetsAdvertising_Action();
  static bool WorksheetsProgramming_Action();
  static bool WorksheetsWebDesign_Action();
  static bool WorksheetsMarkets_Action();
  static bool EditPreferences_Action();
  static bool HelpMarletHelp_Action();
  static bool HelpFeedback_Action();
  static bool HelpWebSupport_Action();
  static bool HelpVersionCheck_Action();
  static bool TheGameStrategy_Action();
  static bool TheGameMakingComputers_Action();
  static bool TheGameLog_Action();
  static bool TheGameEvaluation_Action();
  static bool TheGameStaffServices_Action();
  static bool TheGameProduction_Action();
  static bool TheGameSales_Action();
  static bool TheGameAdvertising_Action();
  static bool TheGameBanking_Action();
  static bool WorksheetsTheGame_Action();
  static bool FileQuit_Action();
  static bool FileSaveAs_Action();
  static bool TheGameAccounts_Action();
  static bool HelpWebResources_Action();
  static bool FileNew_Action();
  static bool FileOpen_Action();

  // The link Marlet Feedback opens.
  static QString FeedbackLink();

 protected:
  bool event(QEvent* event) override;
  // The backstop's failures go to Event_UnhandledException.
  void UnhandledException(std::exception_ptr failure) noexcept override;
};
