#include "settings/PreferenceWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "shell/WindowPlacement.h"

QPointer<PreferenceWindow> PreferenceWindow::instance_;

PreferenceWindow* PreferenceWindow::instance() {
  if (instance_.isNull()) instance_ = new PreferenceWindow(OfficeWidgetIfAny());
  return instance_.data();
}

PreferenceWindow::PreferenceWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Preferences"));
  setFixedSize(543, 293);
  SettingsLabel_ = new QLabel(this);
  SettingsLabel_->setObjectName(QStringLiteral("SettingsLabel"));
  SettingsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SettingsLabel_->setTextFormat(Qt::RichText);
  SettingsLabel_->setGeometry(20, 16, 503, 220);
  DonePushButton_ = new QPushButton(QStringLiteral("Done"), this);
  DonePushButton_->setObjectName(QStringLiteral("DonePushButton"));
  DonePushButton_->setDefault(true);
  DonePushButton_->setGeometry(435, 253, 88, 26);
  connect(DonePushButton_, &QPushButton::clicked, this, [this] { platform::guard([this] { close(); }); });
}

void PreferenceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  platform::guard([this] {
    fill();
    CentreOverOffice(this);
  });
}

void PreferenceWindow::fill() {
  const QString yes = QStringLiteral("On"), no = QStringLiteral("Off");
  QString speed;
  switch (Preferences::ProductionSpeed) {
    case 1: speed = QStringLiteral("Turbo"); break;
    case 5: speed = QStringLiteral("Fast"); break;
    case 60: speed = QStringLiteral("Medium"); break;
    case 200: speed = QStringLiteral("Slow"); break;
    default: speed = platform::integerText(Preferences::ProductionSpeed) + QStringLiteral(" ms");
  }
  const QString rows[][2] = {
      {QStringLiteral("Company Name"), Preferences::CompanyName},
      {QStringLiteral("Newspaper Name"), Preferences::NewspaperName},
      {QStringLiteral("Animation Speed"), speed},
      {QStringLiteral("Speech Buttons"), Preferences::SpeechOn ? yes : no},
      {QStringLiteral("Easy Order Option"), Preferences::EasyOrderOption ? yes : no},
      {QStringLiteral("Worksheet Type"),
       Preferences::WorksheetType == 0 ? QStringLiteral("Junior") : QStringLiteral("Senior")},
      {QStringLiteral("Starting Price"), Globals::CurrencySymbol() + platform::integerText(Globals::kPricePoint)},
      {QStringLiteral("Currency"), Globals::CurrencySymbol()},
      {QStringLiteral("Sales Tax Rate"), QString::number(static_cast<double>(Globals::gstrate)) + QStringLiteral("%")},
  };
  QString html = QStringLiteral("<table cellspacing=\"3\">");
  for (const auto& row : rows)
    html += QStringLiteral("<tr><td align=\"right\"><b>%1</b></td><td width=\"12\"></td><td>%2</td></tr>")
                .arg(row[0].toHtmlEscaped(), row[1].toHtmlEscaped());
  html += QStringLiteral("</table>");
  SettingsLabel_->setText(html);
}

void PreferenceWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A closed window is gone: the next call of the accessor makes a new one.
  if (event->isAccepted() && instance_ == this) instance_.clear();
}

void PreferenceWindow::keyPressEvent(QKeyEvent* event) {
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
