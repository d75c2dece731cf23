#include "model/GameFiles.h"

#include <exception>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "model/GameState.h"
#include "model/Globals.h"
#include "model/SavedGame.h"
#include "platform/FileDates.h"
#include "platform/Prompts.h"

namespace FileTypes {

const FileType& MLSavedGame() {
  static const FileType type{
      QStringLiteral("MLSavedGame"),   QStringLiteral(".marlet"),      QStringLiteral("TEXT"),
      QStringLiteral("QVTN"),          QString(),                      false,
      QStringLiteral("public.text"),   QStringLiteral("org.marlet.savedgame"),
      QStringLiteral("Marlet Saved Game (*.marlet)")};
  return type;
}

}  // namespace FileTypes

namespace GameFiles {

namespace {

QString memberName() { return QString::fromLatin1(SavedGame::kMemberName); }

}  // namespace

bool WriteGameArchive(QIODevice& device, const QByteArray& member) {
  // Never an archive that ReadGameArchive would refuse.
  if (member.size() > SavedGame::kMemberLimit) return false;
  QuaZip zip(&device);
  zip.setAutoClose(false);  // the device is the caller's: a save file is committed, never closed
  if (!zip.open(QuaZip::mdCreate)) return false;
  bool ok = false;
  {
    QuaZipFile out(&zip);
    if (out.open(QIODevice::WriteOnly, QuaZipNewInfo(memberName()))) {
      ok = out.write(member) == member.size();
      out.close();
      ok = ok && out.getZipError() == ZIP_OK;
    }
  }
  zip.close();
  return ok && zip.getZipError() == ZIP_OK;
}

bool WriteGameFile(const QString& path, const QByteArray& member) {
  try {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The archive is written through the file's buffer: the last of it
    // reaches the disk in the flush, whose failure (a full disk) commit
    // would not see, and the game cut short would replace the old one.
    if (!WriteGameArchive(file, member) || !file.flush()) {
      file.cancelWriting();
      return false;
    }
    return file.commit();
  } catch (const std::exception&) {
    // Out of memory while compressing: the old file is untouched.
    return false;
  }
}

std::optional<QByteArray> ReadGameFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ReadGameArchive(file);
}

std::optional<QByteArray> ReadGameArchive(QIODevice& device) {
  QuaZip zip(&device);
  zip.setAutoClose(false);
  if (!zip.open(QuaZip::mdUnzip)) return std::nullopt;
  if (!zip.setCurrentFile(memberName(), QuaZip::csSensitive)) return std::nullopt;
  QuaZipFile in(&zip);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray member;
  char buffer[65536];
  for (;;) {
    const qint64 n = in.read(buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    member.append(buffer, static_cast<qsizetype>(n));
    // Stop before a huge (or endlessly expanding) member fills the memory.
    if (member.size() > SavedGame::kMemberLimit) return std::nullopt;
  }
  in.close();
  // A damaged member shows here, when its check sum does not match.
  if (in.getZipError() != UNZ_OK) return std::nullopt;
  return member;
}

QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A file dialog told to start in a folder that is not there starts wherever
  // the program was started from: an account without a Documents folder gets
  // its home folder instead.
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace GameFiles

namespace {

const QString kNotSaved = QStringLiteral("Your game was not saved.");

QString filter() { return FileTypes::MLSavedGame().DialogFilter; }

QString officeTitleFor(const QString& path) { return QStringLiteral("Marlet - ") + QFileInfo(path).fileName(); }

// The file the save dialog chose, with the saved-game extension when the
// player typed a name without it.
QString withExtension(const QString& path) {
  const QString extension = FileTypes::MLSavedGame().Extension;
  if (path.endsWith(extension, Qt::CaseInsensitive)) return path;
  return path + extension;
}

// Games made by early versions of the program cannot be read: they are known
// by their creation date.
bool madeByEarlyVersion(const QString& path) {
  const QDateTime made = platform::fileCreationDate(path);
  if (!made.isValid()) return false;
  return made.date().dayOfYear() < 221 && made.date().year() <= 2019;
}

// The save question before quitting, a new game or opening a game.
bool askToSave(const QString& message, const QString& explanation) {
  platform::Message m;
  m.message = message;
  m.explanation = explanation;
  m.icon = platform::MessageIcon::Caution;
  m.actionCaption = QStringLiteral("Save");
  m.cancelCaption = QStringLiteral("Cancel");
  m.alternateCaption = QStringLiteral("&Don't Save");
  switch (platform::prompts().show(m)) {
    case platform::Choice::Action:
      // Going on without the save would lose the game the player meant to keep.
      return GameState::ExecuteSaveGame();
    case platform::Choice::Cancel:
      return false;
    case platform::Choice::Alternate:
      return true;
  }
  return false;
}

}  // namespace

namespace GameState {

void MessageFeedback(const QString& text) {
  platform::Message m;
  m.message = QStringLiteral("Save Message");
  m.explanation = text;
  m.icon = platform::MessageIcon::Caution;
  m.actionCaption = QStringLiteral("OK");
  m.cancelCaption.clear();
  m.alternateCaption.clear();
  platform::prompts().show(m);
}

bool ExecuteSaveGame() {
  // A game that could not be opened again is not saved, and no file is asked for.
  const std::optional<QByteArray> member = SavedGame::MemberToSave(SavedGame::CaptureGame());
  if (!member) {
    MessageFeedback(kNotSaved);
    return false;
  }
  const bool throughDialog = Globals::savefile.isEmpty() || Globals::saveas;
  QString path = Globals::savefile;
  if (throughDialog) {
    Globals::saveas = false;
    const QString folder = Globals::savefile.isEmpty() ? GameFiles::DocumentsFolder() : Globals::savedir;
    const QString suggested =
        QDir(folder).filePath(QStringLiteral("Untitled") + QString::number(Globals::gamenum) + QStringLiteral(".marlet"));
    path = platform::prompts().saveFile(QStringLiteral("Save Game"), QStringLiteral("Save current game:"),
                                        suggested, filter());
    if (path.isEmpty()) {
      MessageFeedback(kNotSaved);
      return false;
    }
    path = QFileInfo(withExtension(path)).absoluteFilePath();
  }

  if (!GameFiles::WriteGameFile(path, *member)) {
    MessageFeedback(kNotSaved);
    return false;
  }

  // The file is complete: only now is it the game's file.
  if (throughDialog) {
    Globals::savedir = QFileInfo(path).absolutePath();
    Globals::savefile = path;
  }
  Globals::gsavegame = false;
  Globals::GetOfficeWindow().SetTitle(officeTitleFor(path));
  MessageFeedback(throughDialog ? QStringLiteral("Game saved.") : QStringLiteral("Game Saved"));
  return true;
}

void ExecuteNewGame() {
  if (Globals::SaveCheckNew()) {
    Globals::savefile.clear();
    GameStateDefaults();
    Globals::gamenum += 1;
    OfficeServices& office = Globals::GetOfficeWindow();
    office.SetTitle(QStringLiteral("Marlet - Untitled") + QString::number(Globals::gamenum));
    office.RefreshNewBtn();
  }
  Globals::GetOfficeWindow().Refresh();
}

void ExecuteOpenGame() {
  if (!Globals::SaveCheckOpen()) return;
  const QString folder = Globals::savedir.isEmpty() ? GameFiles::DocumentsFolder() : Globals::savedir;
  const QString path = platform::prompts().openFile(QStringLiteral("Open Game"),
                                                      QStringLiteral("Open a previously saved game."), folder, filter());
  if (path.isEmpty()) return;
  if (madeByEarlyVersion(path)) {
    platform::prompts().ok(QStringLiteral("This file was created with an earlier version of Marlet.\n\n"
                                          "Sorry, you will need to start again."));
    return;
  }
  LoadGameFromFile(path);
}

bool LoadGameFromFile(const QString& path) {
  std::optional<SavedGame::GameData> game;
  try {
    if (const std::optional<QByteArray> member = GameFiles::ReadGameFile(path))
      game = SavedGame::ReadMember(*member);
  } catch (const std::exception&) {
    // Out of memory while reading: the file is refused like a damaged one.
    game.reset();
  }
  if (!game) {
    platform::prompts().ok(QStringLiteral("There were problems opening the game."));
    return false;
  }
  SavedGame::ApplyGame(*game);
  const QFileInfo file(path);
  Globals::savefile = file.absoluteFilePath();
  Globals::savedir = file.absolutePath();
  Globals::gsavegame = false;
  OfficeServices& office = Globals::GetOfficeWindow();
  office.SetTitle(officeTitleFor(path));
  office.Refresh();
  return true;
}

}  // namespace GameState

namespace Globals {

bool SaveCheck() {
  if (!gsavegame) return true;
  return askToSave(QStringLiteral("Do you want to save changes to your game before quitting?"),
                   QStringLiteral("If you don't save your changes will be lost."));
}

bool SaveCheckNew() {
  if (gsavegame)
    return askToSave(QStringLiteral("Do you want to save changes to your game before starting a NEW game?"),
                     QStringLiteral("If you don't save, your changes will be lost."));
  if (begincheck != 1) {
    begincheck = 1;
    return true;
  }
  MessageOK(QStringLiteral("New Game"), QStringLiteral("Your current game was cleared"), QString());
  return true;
}

bool SaveCheckOpen() {
  if (!gsavegame) return true;
  return askToSave(QStringLiteral("Do you want to save changes to your game before opening another game?"),
                   QStringLiteral("If you don't save, your changes will be lost."));
}

}  // namespace Globals
