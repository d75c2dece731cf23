#pragma once
// Saving, opening and starting games, and the questions asked before unsaved
// changes are given up. A save writes the whole file first and only then
// books it as the game's file; an open reads and checks the whole file first
// and only then replaces the running game.

#include <optional>

#include <QByteArray>
#include <QString>

class QIODevice;

namespace FileTypes {

// The program's own document type, the saved game.
struct FileType {
  QString Name;             // "MLSavedGame"
  QString Extension;        // ".marlet"
  QString MacType;          // "TEXT"
  QString MacCreator;       // "QVTN"
  QString MimeType;         // none
  bool Imported = false;    // the program declares the type as its own
  QString ConformsTo;       // "public.text"
  QString Identifier;       // reverse-domain type identifier
  QString DialogFilter;     // "Marlet Saved Game (*.marlet)"
};

const FileType& MLSavedGame();

}  // namespace FileTypes

namespace GameFiles {

// Writes a new archive holding the one member "game data.txt" at path. The
// file is replaced only when the whole archive was written: on any failure,
// and for a member larger than a saved game may be, the old file is left as
// it was and the result is false.
bool WriteGameFile(const QString& path, const QByteArray& member);

// The member "game data.txt" of the archive at path; nullopt when the file is
// no archive, has no such member, is damaged, or the member is larger than
// any game writes.
std::optional<QByteArray> ReadGameFile(const QString& path);

// The same two on an open device (the files above use them): the archive
// with the one member, and the member read from an archive.
bool WriteGameArchive(QIODevice& device, const QByteArray& member);
std::optional<QByteArray> ReadGameArchive(QIODevice& device);

// The user's Documents folder, where games are saved and opened by default;
// the home folder where the account has no Documents folder.
QString DocumentsFolder();

}  // namespace GameFiles

namespace GameState {

// Saves the running game: into its file, or through the save dialog when it
// has none yet or a save under a new name is due (Globals::saveas). A game
// that could not be opened again (a name or log too long for the file) is
// refused before any dialog or file. Reports the outcome in a box. True when
// the game was written.
bool ExecuteSaveGame();

// The save outcome box: "Save Message" with the given explanation.
void MessageFeedback(const QString& text);

// Starts a new game once the new-game question allows it.
void ExecuteNewGame();

// Lets the player choose a saved game and opens it, once the open question
// allows it.
void ExecuteOpenGame();

// Opens the saved game at path (no date check, no question). On success the
// file becomes the game's file, folder and title; on refusal the player sees
// "There were problems opening the game." and nothing changes.
bool LoadGameFromFile(const QString& path);

}  // namespace GameState

namespace Globals {

// Before quitting: asks whether to save unsaved changes. False calls the quit
// off (the player cancelled, or chose to save and the save did not happen).
bool SaveCheck();

// Before a new game: the same question for a new game; without unsaved
// changes it tells the player the current game is cleared (except for the
// game started at launch). False calls the new game off.
bool SaveCheckNew();

// Before a game is opened (by File > Open, the toolbar or a file handed over
// by the desktop): the same question for opening a game, asked only while
// the game has unsaved changes. False calls the open off (the player
// cancelled, or chose to save and the save did not happen): the game, its
// file and its title stay as they were.
bool SaveCheckOpen();

}  // namespace Globals
