/*
 * Holds the shared currency, office-window and message helpers. The office window is reached only
 * through the accessor that InstallOfficeWindow stores, and that same accessor is handed to the
 * platform as the office area. GetOfficeWindow throws when no accessor is installed or it yields
 * null, so SetOfficeWindow and StartBrowserGeometry need the installation to have run.
 */
#include "model/Globals.h"

#include "model/GameState.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

namespace Globals {

namespace {
std::function<OfficeServices*()> officeAccessor;
std::function<void()> menuUpdate;
}  // namespace

// Code 3 reads currencysymbol at each call, so a change to the player's own symbol shows at once.
QString CurrencySymbolFor(qint64 code) {
  switch (code) {
    case 0: return QStringLiteral("$");
    case 1: return QStringLiteral("£");
    case 2: return QStringLiteral("€");
    case 3: return currencysymbol;
    default: return QString();
  }
}

QString CurrencySymbol() { return CurrencySymbolFor(ccurrency); }

bool KnownCurrency() { return ccurrency >= 0 && ccurrency <= 3; }

QString WithCurrencySymbol(QString text) {
  // Without this check an unknown code would turn every "$" into the empty text that
  // CurrencySymbolFor gives it.
  if (KnownCurrency()) text.replace(QLatin1Char('$'), CurrencySymbol());
  return text;
}

OfficeServices& GetOfficeWindow() {
  OfficeServices* office = officeAccessor ? officeAccessor() : nullptr;
  if (!office) throw platform::NilObject("office window");
  return *office;
}

void SetOfficeWindow() {
  GetOfficeWindow().Show();
  if (menuUpdate) menuUpdate();
}

void InstallOfficeWindow(std::function<OfficeServices*()> accessor) {
  officeAccessor = std::move(accessor);
  // The windows that stand over the office find it through the same accessor.
  if (officeAccessor)
    platform::InstallOfficeArea([]() -> platform::OfficeArea* { return officeAccessor ? officeAccessor() : nullptr; });
  else
    platform::InstallOfficeArea(nullptr);
}
void InstallMenuUpdate(std::function<void()> update) { menuUpdate = std::move(update); }

void StartBrowserGeometry() {
  BrowserWidth = 550;
  BrowserHeight = 460;
  BrowserTop = 60;
  // An office 800 wide gives trunc(250 / 2) = 125; an office narrower than 550 gives a negative
  // left.
  BrowserLeft = platform::truncToInteger(double(platform::subClamped(GetOfficeWindow().Width(), 550)) / 2.0);
}

void MessageOK(const QString& message, const QString& explanation, const QString&) {
  platform::Message m;
  m.message = message;
  m.explanation = explanation;
  m.icon = platform::MessageIcon::Note;
  m.actionCaption = QStringLiteral("OK");
  platform::prompts().show(m);
}

QString GetStaffDialog(qint64 n) {
  const auto& holder = checkedAt(StaffDialogs, n);
  // An empty slot in StaffDialogs is refused like an index without a holder.
  if (!holder) throw platform::NilObject("staff dialog holder");
  return holder->TextAt(GameState::CurrentStaffDialog);
}

}  // namespace Globals
