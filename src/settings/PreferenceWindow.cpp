#include "settings/PreferenceWindow.h"

#include <QLabel>
#include <QPushButton>

#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Numbers.h"
#include "platform/widgets/FormKit.h"

using platform::place;

PreferenceWindow::PreferenceWindow(QWidget* parent)
    : SingleWindow(parent, QStringLiteral("Preferences"), 543, 293, WindowShape::Dialog, WindowPlacing::EveryShow) {
  SettingsLabel_ = place(new QLabel(this), "SettingsLabel", {20, 16, 503, 220});
  SettingsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SettingsLabel_->setTextFormat(Qt::RichText);
  DonePushButton_ = place(new QPushButton(QStringLiteral("Done"), this), "DonePushButton", {435, 253, 88, 26});
  DonePushButton_->setDefault(true);
  DismissWith(DonePushButton_);
}

void PreferenceWindow::Opening() {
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
