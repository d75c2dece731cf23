/*
 * Routes URL opening through a replaceable opener: the file-local desktop opener unless
 * setUrlOpener installed another. Invalid URLs are refused before QDesktopServices sees them.
 */
#include "platform/widgets/UrlOpener.h"

#include <QDesktopServices>

namespace platform {

namespace {

class DesktopOpener final : public UrlOpener {
 public:
  bool openUrl(const QUrl& url) override { return url.isValid() && QDesktopServices::openUrl(url); }
};

DesktopOpener desktop;
UrlOpener* installed = nullptr;

}  // namespace

UrlOpener& urlOpener() { return installed ? *installed : desktop; }
void setUrlOpener(UrlOpener* opener) { installed = opener; }

bool openUrl(const QUrl& url) {
  try {
    return urlOpener().openUrl(url);
  } catch (...) {
    // Any exception thrown by the opener in force is reported as failure.
    return false;
  }
}

}  // namespace platform
