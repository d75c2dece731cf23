#pragma once
// Hands web addresses, "mailto:" links and documents to the desktop, which
// opens them with the player's browser, mail program or document reader.
// Tests install a recorder in place of the desktop.

#include <QUrl>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the desktop took the address.
  virtual bool openUrl(const QUrl& url) = 0;
};

// The opener in force: the desktop's unless a test installed another.
UrlOpener& urlOpener();
// Installs an opener (not owned); nullptr goes back to the desktop's.
void setUrlOpener(UrlOpener* opener);

// Shorthand for urlOpener().openUrl(url); never throws.
bool openUrl(const QUrl& url);

}  // namespace platform
