/*
 * Builds the home page: a heading, the company's name, the department links and the instruction,
 * each made through the page's Add helpers at a fixed place. Five links come from a local table.
 * Each row of that table names the member that keeps the link and the handler its MouseUp reaches.
 * The Purchasing link goes through the same helper afterwards. Each handler opens its department
 * page with FollowTo, passing true.
 */
#include "browser/frame/HomeWindow.h"

#include <QLabel>

#include "browser/accounts/AccountingWindow.h"
#include "browser/accounts/SalesWindow.h"
#include "browser/frame/BankingWindow.h"
#include "browser/frame/HubPage.h"
#include "browser/frame/LinkClass.h"
#include "browser/frame/PersonnelWindow.h"
#include "browser/purchasing/AdvertisingWindow.h"
#include "browser/purchasing/PurchasingWindow.h"
#include "model/Preferences.h"

namespace {

// The six department links: name, place, text, and the handler.
struct LinkRow {
  const char* name;
  platform::Place at;
  const char* text;
  // The HomeWindow field that keeps the link once it is made, written through this pointer to
  // member.
  LinkClass* HomeWindow::*member;
  // The member handler that the link's MouseUp is forwarded to, with the release position.
  void (HomeWindow::*MouseUp)(int, int);
};

}  // namespace

HomeWindow::HomeWindow() : OneWindow(BrowserPageKind::Home) {
  // The page's own controls keep their places: the page cannot be resized.
  m_StaticText3 = AddLabel("StaticText3", {109, 99, 350, 24}, QStringLiteral("Department Listing"),
                           {.size = 16, .align = Qt::AlignHCenter});
  m_StaticText4 = AddLabel("StaticText4", {109, 68, 350, 26}, QStringLiteral("Company Name"),
                           {.size = 20, .colour = QColor(0xD5, 0x0D, 0x12), .align = Qt::AlignHCenter, .bold = true});
  // Overwrites the placeholder text just set with the preference's value, read at this moment.
  StaticText4_Open();

  const LinkRow links[] = {
      {"StaticText5", {156, 155, 100, 20}, "Accounts", &HomeWindow::m_StaticText5, &HomeWindow::StaticText5_MouseUp},
      {"StaticText6", {156, 205, 100, 20}, "Personnel", &HomeWindow::m_StaticText6, &HomeWindow::StaticText6_MouseUp},
      {"StaticText8", {328, 155, 100, 20}, "Banking", &HomeWindow::m_StaticText8, &HomeWindow::StaticText8_MouseUp},
      {"StaticText9", {328, 205, 100, 20}, "Advertising", &HomeWindow::m_StaticText9, &HomeWindow::StaticText9_MouseUp},
      {"StaticText10", {328, 256, 100, 20}, "Sales", &HomeWindow::m_StaticText10, &HomeWindow::StaticText10_MouseUp},
  };
  auto addLink = [this](const LinkRow& row) {
    LinkClass* link = AddLink(row.name, row.at, QString::fromUtf8(row.text), {.size = 14});
    this->*row.member = link;
    // The handler is copied into the closure because the table and its rows live only while the
    // constructor runs. Passing this as connect's context ends the connection with the page.
    connect(link, &LinkClass::MouseUp, this, [this, handler = row.MouseUp](int x, int y) { (this->*handler)(x, y); });
  };
  for (const LinkRow& row : links) addLink(row);
  m_StaticText11 = AddLabel("StaticText11", {79, 340, 410, 34}, HubPage::DepartmentInstruction(),
                            {.size = 12, .colour = QColor(0x00, 0x64, 0x11), .align = Qt::AlignHCenter,
                             .bold = true, .multiLine = true});
  // The Purchasing link is made after the instruction label from a temporary row; addLink keeps
  // nothing of the row but the handler it copies.
  addLink({"LinkClass1", {156, 256, 100, 20}, "Purchasing", &HomeWindow::m_LinkClass1, &HomeWindow::LinkClass1_MouseUp});
  Event_Open();
}

void HomeWindow::StaticText4_Open() { m_StaticText4->setText(Preferences::CompanyName); }

// The home page's links place their target over the office again before they show it.
void HomeWindow::StaticText5_MouseUp(int, int) { FollowTo<AccountingWindow>(true); }
void HomeWindow::StaticText6_MouseUp(int, int) { FollowTo<PersonnelWindow>(true); }
void HomeWindow::StaticText8_MouseUp(int, int) { FollowTo<BankingWindow>(true); }
void HomeWindow::StaticText9_MouseUp(int, int) { FollowTo<AdvertisingWindow>(true); }
void HomeWindow::StaticText10_MouseUp(int, int) { FollowTo<SalesWindow>(true); }
void HomeWindow::LinkClass1_MouseUp(int, int) { FollowTo<PurchasingWindow>(true); }
