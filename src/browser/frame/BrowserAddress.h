#pragma once
// The addresses the browser pages show. The game's web is make-believe: the
// three hosts are fictional and can reach no real site (reserved ".example"
// names and a private office address); no page ever opens a connection.

#include <QString>

namespace browser {

// The hosts of the game's web.
struct Hosts {
  const char* bank;       // the bank's web site
  const char* publisher;  // the newspaper publisher, who sells advertising
  const char* office;     // the company's own server on the office network
};
inline constexpr Hosts kHosts{"www.zubarabank.example", "ads.uruzozoze.example", "192.168.1.20"};

// The address of the page with this title, by the first rule that matches,
// letter case ignored: "Loan Applications" and "Loan Repayment" are pages of
// the bank, a title beginning "Adve" is the publisher's advertising request
// page, and any other page is on the office server under its title in lower
// case, spaces and slashes kept, with ".html" after it.
QString AddressForTitle(const QString& title);

}  // namespace browser
