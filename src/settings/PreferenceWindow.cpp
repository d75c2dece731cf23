#include "settings/PreferenceWindow.h"

#include <QCloseEvent>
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
  SettingsLabel_->setTextFormat(Qt::PlainText);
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
    case 1: speed = QStringLiteral("Fastest"); break;
    case 5: speed = QStringLiteral("Fast"); break;
    case 60: speed = QStringLiteral("Normal"); break;
    case 200: speed = QStringLiteral("Slow"); break;
    default: speed = platform::integerText(Preferences::ProductionSpeed) + QStringLiteral(" ms");
  }
  QStringList lines;
  lines << QStringLiteral("Company name:\t%1").arg(Preferences::CompanyName)
        << QStringLiteral("Newspaper name:\t%1").arg(Preferences::NewspaperName)
        << QStringLiteral("Currency:\t%1").arg(Globals::CurrencySymbol())
        << QStringLiteral("Sales tax:\t%1%").arg(static_cast<double>(Globals::gstrate))
        << QStringLiteral("Base price:\t%1%2").arg(Globals::CurrencySymbol()).arg(Globals::kPricePoint)
        << QStringLiteral("Animation speed:\t%1").arg(speed)
        << QStringLiteral("Easy ordering:\t%1").arg(Preferences::EasyOrderOption ? yes : no)
        << QStringLiteral("Speech:\t%1").arg(Preferences::SpeechOn ? yes : no)
        << QStringLiteral("Worksheets:\t%1")
               .arg(Preferences::WorksheetType == 0 ? QStringLiteral("Junior") : QStringLiteral("Senior"));
  SettingsLabel_->setText(lines.join(QLatin1Char('\n')));
}

void PreferenceWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A closed window is gone: the next call of the accessor makes a new one.
  if (event->isAccepted() && instance_ == this) instance_.clear();
}
