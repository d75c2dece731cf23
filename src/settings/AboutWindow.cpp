#include "settings/AboutWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "model/Resources.h"
#include "platform/Guard.h"
#include "platform/widgets/UrlOpener.h"
#include "shell/MakerAddresses.h"
#include "shell/WindowPlacement.h"

QPointer<AboutWindow> AboutWindow::instance_;

AboutWindow* AboutWindow::instance() {
  if (instance_.isNull()) instance_ = new AboutWindow(OfficeWidgetIfAny());
  return instance_.data();
}

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("About Marlet"));
  setFixedSize(307, 361);
  IconCanvas_ = new QLabel(this);
  IconCanvas_->setObjectName(QStringLiteral("IconCanvas"));
  IconCanvas_->setGeometry(121, 24, 64, 64);
  const QImage icon = Resources::MLIcon64();
  if (!icon.isNull()) IconCanvas_->setPixmap(QPixmap::fromImage(icon));
  NameLabel_ = new QLabel(QStringLiteral("Marlet"), this);
  NameLabel_->setObjectName(QStringLiteral("NameLabel"));
  QFont big = NameLabel_->font();
  big.setPixelSize(24);
  big.setBold(true);
  NameLabel_->setFont(big);
  NameLabel_->setAlignment(Qt::AlignCenter);
  NameLabel_->setGeometry(20, 98, 267, 32);
  VersionLabel_ = new QLabel(this);
  VersionLabel_->setObjectName(QStringLiteral("VersionLabel"));
  VersionLabel_->setAlignment(Qt::AlignCenter);
  VersionLabel_->setText(QStringLiteral("Version %1\nA business game for schools\nby Vorn Software")
                             .arg(QApplication::applicationVersion()));
  VersionLabel_->setGeometry(20, 136, 267, 60);
  LinksLabel_ = new QLabel(this);
  LinksLabel_->setObjectName(QStringLiteral("LinksLabel"));
  LinksLabel_->setAlignment(Qt::AlignCenter);
  LinksLabel_->setTextFormat(Qt::RichText);
  connect(LinksLabel_, &QLabel::linkActivated, this, [](const QString& link) { platform::openUrl(QUrl(link)); });
  const QString site = QString::fromLatin1(MakerAddresses::WebSite);
  const QString mail = QString::fromLatin1(MakerAddresses::SupportEmail);
  LinksLabel_->setText(QStringLiteral("<a href=\"%1\">%1</a><br><br><a href=\"mailto:%2\">%2</a>")
                           .arg(site.toHtmlEscaped(), mail.toHtmlEscaped()));
  LinksLabel_->setGeometry(20, 212, 267, 70);
  OKButton_ = new QPushButton(QStringLiteral("OK"), this);
  OKButton_->setObjectName(QStringLiteral("OKButton"));
  OKButton_->setDefault(true);
  OKButton_->setGeometry(109, 310, 88, 26);
  connect(OKButton_, &QPushButton::clicked, this, [this] { platform::guard([this] { close(); }); });
}

void AboutWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A closed window is gone: the next call of the accessor makes a new one.
  if (event->isAccepted() && instance_ == this) instance_.clear();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  // Return and Escape close the window, as its button does.
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      platform::guard([this] { close(); });
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void AboutWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::guard([this] {
    if (!testAttribute(Qt::WA_Moved)) CentreOverOffice(this);
  });
}
