#include "settings/AboutWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "model/Resources.h"
#include "platform/widgets/FormKit.h"
#include "platform/widgets/UrlOpener.h"
#include "shell/App.h"
#include "shell/MakerAddresses.h"

using platform::place;

AboutWindow::AboutWindow(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("About Marlet"), 307, 361, WindowShape::Dialog, WindowPlacing::FirstShow) {
  IconCanvas_ = place(new QLabel(this), "IconCanvas", {121, 24, 64, 64});
  const QImage icon = Resources::MLIcon64();
  if (!icon.isNull()) IconCanvas_->setPixmap(QPixmap::fromImage(icon));
  NameLabel_ = place(new QLabel(QStringLiteral("Marlet"), this), "NameLabel", {20, 98, 267, 32});
  QFont big = NameLabel_->font();
  big.setPixelSize(24);
  big.setBold(true);
  NameLabel_->setFont(big);
  NameLabel_->setAlignment(Qt::AlignCenter);
  VersionLabel_ = place(new QLabel(this), "VersionLabel", {20, 136, 267, 60});
  VersionLabel_->setAlignment(Qt::AlignCenter);
  // The version numbers are the application object's own, whichever
  // application object runs the window.
  VersionLabel_->setText(
      QStringLiteral("Version %1\nA business game for schools\nby Vorn Software").arg(App::VersionText()));
  LinksLabel_ = place(new QLabel(this), "LinksLabel", {20, 212, 267, 70});
  LinksLabel_->setAlignment(Qt::AlignCenter);
  LinksLabel_->setTextFormat(Qt::RichText);
  connect(LinksLabel_, &QLabel::linkActivated, this, [](const QString& link) { platform::openUrl(QUrl(link)); });
  const QString site = QString::fromLatin1(MakerAddresses::WebSite);
  const QString mail = QString::fromLatin1(MakerAddresses::SupportEmail);
  LinksLabel_->setText(QStringLiteral("<a href=\"%1\">%1</a><br><br><a href=\"mailto:%2\">%2</a>")
                           .arg(site.toHtmlEscaped(), mail.toHtmlEscaped()));
  OKButton_ = place(new QPushButton(QStringLiteral("OK"), this), "OKButton", {109, 310, 88, 26});
  OKButton_->setDefault(true);
  DismissWith(OKButton_);
}
