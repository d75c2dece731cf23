#include "browser/frame/HomeWindow.h"

#include "office/StandIn.h"

HomeWindow::HomeWindow(QWidget* parent) : Dialog(parent) {
  standin::Build(this, QStringLiteral("Home"), 551, 410, QStringLiteral("Company Intranet: Home"),
                 QStringLiteral("From this computer you run the business side of the company:\n\n"
                                "Purchasing: order computer parts and return spare ones.\n"
                                "Advertising: book adverts to lift this week's sales.\n"
                                "Personnel: hire staff and set their wages.\n"
                                "Bank: borrow money or repay your loan.\n"
                                "Accounts: see every week's income and costs."),
                 false);
}
