#pragma once
// Program-wide state that is not a figure of the company: texts of the data
// files, saving bookkeeping, currency and tax in force, flags, and the small
// shared operations on them.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "model/OfficeServices.h"
#include "model/StaffDialogClass.h"

namespace Globals {

// Settings in force.
inline qint64 ccurrency = 0;      // 0 "$", 1 "£", 2 "€", 3 currencysymbol
inline QString currencysymbol;
inline float gstrate = 0.0f;      // sales tax in percent
inline qint64 kPricePoint = 0;    // base price of one computer
inline QString PageSetup;         // remembered page set-up, "" for none

// Texts of the data files.
inline std::vector<QString> PartName;
inline std::vector<QString> PartDesc;
inline std::vector<QImage> PartPict;
inline std::vector<QString> NewsHeadlines;
inline std::vector<QString> NewsStories;
inline std::vector<QString> WorksheetTitle;
inline std::vector<QString> WorksheetText;
inline std::vector<std::shared_ptr<StaffDialogClass>> StaffDialogs;
inline std::shared_ptr<StaffDialogClass> MarketingAdvice;

// Bookkeeping of the running game and of saving.
inline bool gsavegame = false;       // unsaved changes
inline QString savefile;             // path of the current game's file, "" for none
inline QString savedir;              // folder of the last saved or opened game
inline bool saveas = false;          // the next save asks for a file name
inline qint64 gamenum = 0;           // new games started in this run
inline qint64 begincheck = 0;        // 1 once the first new game passed the question
inline bool AlreadyDoneSaveCheck = false;
inline qint64 ppcumulativeweeklytotal = 0;  // computers ordered this week

// Flags and scores.
inline qint64 worksheet = 0;
inline qint64 finalrating = 0;
inline QString TopTenName;
inline qint64 intitialinstruction = 0;
inline qint64 IntitialSecretaryInstruction = 0;
inline bool AnswerFileDamageTold = false;  // a damaged answer file is told once a run
inline QStringList AdviceDamageTold;       // the advice files whose damage was told this run
// While the program starts with a game handed to it: the advice files whose
// absence was told as its first new game read them, so that the opened game
// reading them straight after tells it no more. Nothing at any other time.
inline std::optional<QStringList> AdviceAbsenceToldAtStart;
inline bool mdown = false;

// Position and size of the browser page that was last moved, resized or
// closed, in screen pixels. The browser pages write them; nothing reads
// them back.
inline qint64 BrowserLeft = 0;
inline qint64 BrowserTop = 0;
inline qint64 BrowserWidth = 0;
inline qint64 BrowserHeight = 0;

// The symbol of a currency code: "$", "£", "€", the player's own symbol for
// 3, and "" for any other code.
QString CurrencySymbolFor(qint64 code);
// The symbol of the currency in force.
QString CurrencySymbol();
// Whether the currency in force is one of the four codes the game knows (0..3).
bool KnownCurrency();
// A shipped text with every "$" turned into the symbol of the currency in
// force, as the part descriptions, worksheets and the secretary's answers
// show their amounts; under a code the game does not know, every "$" stays.
QString WithCurrencySymbol(QString text);

// The office window, created on first use by the accessor the windows install.
OfficeServices& GetOfficeWindow();
// Shows the office window and brings the menu items up to date.
void SetOfficeWindow();
// Installed by the program at start-up (and by tests).
void InstallOfficeWindow(std::function<OfficeServices*()> accessor);
void InstallMenuUpdate(std::function<void()> update);

// The browser geometry of start-up: a page 550 x 460 at top 60, centred
// across the office's width: left trunc((office width - 550) / 2).
void StartBrowserGeometry();

// A modal note box with one "OK" button. The third text is not shown.
void MessageOK(const QString& message, const QString& explanation, const QString& third = QString());

// This week's remark of staff member n (0 personnel, 1 production, 2 accounts),
// or an empty text when the staff file holds none for this week (a file
// short of remarks is told as it is read). An n without a holder throws.
QString GetStaffDialog(qint64 n);

// Puts every property back to its launch value (for tests).
void ResetToLaunchValues();

}  // namespace Globals
