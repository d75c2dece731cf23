#pragma once
// Rules of the player's settings: what each choice of the settings window
// stores, and how a stored setting is shown again there.

#include <optional>

#include <QString>
#include <QtGlobal>

namespace Rules {

// The animation speeds offered, by row: "Turbo", "Fast", "Medium", "Slow"
// (the sales scene's timer period in milliseconds).
// The speed of a row; nullopt for a row that is not one of the four.
std::optional<qint64> AnimationSpeedOfRow(qint64 row);
// The row of a speed; nullopt for any other speed (the defaults' 2 among them).
std::optional<qint64> AnimationRowOfSpeed(qint64 speed);

// The difficulty slider runs from "Easy" to "Hard"; a position stores the
// start price 2000 less the position, so from 1250 down to 800.
inline constexpr qint64 kEasiestPosition = 750;
inline constexpr qint64 kHardestPosition = 1200;
qint64 PricePointOfPosition(qint64 position);
// Where the slider stands for a start price: 2000 less the price, at the
// nearer end for a price outside 800 to 1250.
qint64 PositionOfPricePoint(qint64 pricePoint);

// The company's name as typed, an empty one included, kept as one line
// that reads left to right (platform::plainName): a tab or line separator
// pasted into it becomes a blank, a control that turns text backwards is
// dropped. A name that shows nothing (blanks, zero-width spaces, fillers) is
// an empty name, and a name is kept to the 255 whole characters that a saved
// game and the preference file hold.
// The name is kept in saved games, so a new name is a change to save.
void RenameCompany(const QString& typed);

// The newspaper's name as typed, kept as the company's is.
void RenameNewspaper(const QString& typed);

// The player's own currency symbol as typed, stored while the currency is
// "Other" (code 3): an empty one turns the currency into dollars ("$");
// any other text, blanks included, becomes the symbol as it is. Under the
// other codes the stored symbol stays.
void StoreCurrencySymbol(const QString& typed);

// Characters the settings window's tax-rate field takes.
inline constexpr int kTaxRateLength = 4;

// The sales-tax rate of a typed text: the typed amount it starts with (a
// comma groups digits, "1,5" is 15), else 0, never more than four
// characters hold as digits: from -999 to 9999, "1e9" included (a rate the
// preference file keeps).
float TaxRateOfText(const QString& text);
// The rate as the settings and the accounts show it: plain decimal notation
// with "." in every locale, no exponent and no trailing zeros, the shortest
// text that reads back as the same rate ("10", "17.5", "12.3", "0.000001").
// A rate that is no number, and -0, give "0".
QString TaxRateText(float rate);

}  // namespace Rules
