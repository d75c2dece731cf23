/*
 * Turns what the settings window holds into stored values and back again. The animation rows map
 * both ways through one table of speeds. The slider position and the price point are each 2000
 * less the other. Names pass through keptName before they are stored. Only a company rename marks
 * the game for saving.
 */
#include "model/rules/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/FileLimits.h"
#include "model/Globals.h"
#include "model/Preferences.h"
#include "platform/Numbers.h"
#include "platform/PlainText.h"

namespace Rules {

namespace {

// The timer period in milliseconds for each row, so row 2 stores 60.
constexpr std::array<qint64, 4> kAnimationSpeeds = {1, 5, 60, 200};
constexpr qint64 kPriceOfNoPosition = 2000;

}  // namespace

// Rows outside 0 to 3 give nothing instead of reading past the table.
std::optional<qint64> AnimationSpeedOfRow(qint64 row) {
  if (row < 0 || row >= qint64(kAnimationSpeeds.size())) return std::nullopt;
  return kAnimationSpeeds.at(std::size_t(row));
}

std::optional<qint64> AnimationRowOfSpeed(qint64 speed) {
  const auto at = std::find(kAnimationSpeeds.begin(), kAnimationSpeeds.end(), speed);
  if (at == kAnimationSpeeds.end()) return std::nullopt;
  return qint64(at - kAnimationSpeeds.begin());
}

// Position 750 stores 1250, and position 1200 stores 800.
qint64 PricePointOfPosition(qint64 position) { return platform::subClamped(kPriceOfNoPosition, position); }

qint64 PositionOfPricePoint(qint64 pricePoint) {
  // A price of 700 gives 1300, which the clamp brings back to the hardest position, 1200.
  return std::clamp(platform::subClamped(kPriceOfNoPosition, pricePoint), kEasiestPosition, kHardestPosition);
}

namespace {

// A name typed in the settings as the game keeps it.
QString keptName(const QString& typed) {
  return platform::leftCharacters(platform::plainNameOrEmpty(typed), FileLimits::kNameLength);
}

}  // namespace

void RenameCompany(const QString& typed) {
  const QString name = keptName(typed);
  // Typing the same name again leaves the saved-changes flag as it is.
  if (name == Preferences::CompanyName) return;
  Preferences::CompanyName = name;
  Globals::gsavegame = true;
}

// The newspaper name is stored without marking the game for saving.
void RenameNewspaper(const QString& typed) { Preferences::NewspaperName = keptName(typed); }

void StoreCurrencySymbol(const QString& typed) {
  // Under currency codes 0 to 2 the typed text is ignored and the symbol stays as it is.
  if (Globals::ccurrency != 3) return;
  if (typed.isEmpty()) {
    Globals::ccurrency = 0;
    Globals::currencysymbol = QStringLiteral("$");
  } else {
    Globals::currencysymbol = typed;
  }
}

float TaxRateOfText(const QString& text) {
  return static_cast<float>(platform::readAmountOfLength(text, kTaxRateLength));
}

QString TaxRateText(float rate) {
  // An infinite rate shows as none.
  if (!std::isfinite(rate)) return QStringLiteral("0");
  // Only infinities reach this line, because a NaN also fails isfinite on the line before.
  return platform::decimalText(rate);
}

}  // namespace Rules
