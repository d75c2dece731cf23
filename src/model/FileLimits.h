#pragma once
// How much the program reads from, and writes into, each of its files. The
// writers and the readers use the same limits, so the program never writes a
// file that it would refuse to read back; and no file, however damaged, makes
// a reader take more memory or time than these allow.

#include <QtGlobal>

namespace FileLimits {

// A name of the player's: the company, the newspaper, a top-ten entry, a
// voice. A saved game and the preference file hold no longer one. Names are
// counted in whole characters (code points), so an emoji counts once.
inline constexpr qint64 kNameLength = 255;
// The player's own currency symbol, in whole characters too.
inline constexpr qint64 kCurrencySymbolLength = 8;
// A top-ten capital, as the rating writes it ("-1,000,000,000,000" and more).
inline constexpr qint64 kCapitalTextLength = 32;
// The longest line of the preference file in bytes (four bytes for any
// character of a name, and a line end).
inline constexpr qint64 kPreferenceLineBytes = 4 * kNameLength + 2;

// The largest magnitude of a figure of the game that a saved game holds:
// money, staff, stock, units, rates and factors. The rules keep every figure
// they store within it (model/Figures.h), and the checked number reader
// clamps what is typed or read to the same magnitude, so any game the player
// can reach is saved and opened again as it was.
inline constexpr qint64 kFigureLimit = 1000000000000;

// The member "game data.txt" of a saved game. A year's game writes some tens
// of kilobytes; the rest is room for a business log of tens of thousands of
// entries.
inline constexpr qint64 kSavedGameBytes = 2 * 1024 * 1024;

// A data file that ships with the program (catalogue, newspaper, advice,
// worksheets), and the records it may hold. The catalogue describes the
// game's eight parts and is allowed a few spare records.
inline constexpr qint64 kDataFileBytes = 2 * 1024 * 1024;
inline constexpr qint64 kDataFileRecords = 1000;
inline constexpr qint64 kCatalogueRecords = 64;
// A part's picture file.
inline constexpr qint64 kPictureBytes = 4 * 1024 * 1024;

}  // namespace FileLimits
