#include "browser/frame/BrowserAddress.h"

namespace browser {

namespace {

QString address(const char* host, const QString& path) {
  return QStringLiteral("http://") + QString::fromLatin1(host) + u'/' + path;
}

bool sameText(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

QString AddressForTitle(const QString& title) {
  if (sameText(title, "Loan Applications")) return address(kHosts.bank, QStringLiteral("loanapplication.html"));
  if (sameText(title, "Loan Repayment")) return address(kHosts.bank, QStringLiteral("loanrepayment.html"));
  // Only the first four characters are compared, case ignored, so "Advertising" or any title
  // starting "adve" matches.
  if (title.left(4).compare(QLatin1String("Adve"), Qt::CaseInsensitive) == 0)
    return address(kHosts.publisher, QStringLiteral("adrequest.html"));
  // Example: the title "Wages" becomes "wages.html" under the office host; spaces and slashes in a
  // title are kept as they are.
  return address(kHosts.office, title.toLower() + QStringLiteral(".html"));
}

}  // namespace browser
