/*
 * Loads the pictures, sounds and talking-head clip from the resources folder and caches them.
 * Sounds and the clip sit in TriedOnce caches, so each is looked for at most once until
 * ResetCaches. Pictures sit in one map keyed by file name, or by name, pixel size and ratio for
 * the scaled copies; a picture that cannot be read is not stored, so it is tried again on the next
 * call. Every lookup goes through Find, which resolves names against Folder(), and a test can
 * replace that folder with SetFolder.
 */
#include "model/Resources.h"

#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "model/Preferences.h"

namespace Resources {

namespace {

// Empty means Folder() works the folder out from the program's location; SetFolder("") brings that
// back.
QString folderOverride;

// A sound or the clip is tried once per run.
template <class T>
struct TriedOnce {
  // Set before the attempt, so a missing or unreadable file is not looked for again and object
  // stays null.
  bool loaded = false;
  std::shared_ptr<T> object;
};

TriedOnce<platform::Sound> failedSound, passedSound, completeSound;
TriedOnce<QMovie> talkMovie;
// Keys are names as asked for, or "name@WxH@ratio" for PictureDrawnAt's copies; only non-null
// images are stored.
std::map<QString, QImage> pictures;

// Sounds and the clip are objects of the application: they must go before it
// does, whoever still holds them.
void releaseMediaAtExit() {
  // The preference properties hold the same objects that LoadAllSounds copied out of these caches,
  // so both sets of holders are cleared.
  failedSound = {};
  passedSound = {};
  completeSound = {};
  talkMovie = {};
  Preferences::FailedSound.reset();
  Preferences::PassedSound.reset();
  Preferences::PackSound.reset();
  Preferences::GameOverSound.reset();
}

void releaseAtExitOnce() {
  static bool registered = false;
  // With no application object there is nothing to register with; registered stays false, so a
  // later call made once the application exists still registers.
  if (registered || !QCoreApplication::instance()) return;
  registered = true;
  qAddPostRoutine(releaseMediaAtExit);
}

std::shared_ptr<platform::Sound> sound(TriedOnce<platform::Sound>& cache, const QString& name) {
  if (cache.loaded) return cache.object;
  // Marked before Find, so a name that is not found counts as tried.
  cache.loaded = true;
  const QString path = Find(name);
  if (path.isEmpty()) return cache.object;
  // Registered only when a file was found, just before the first object that must be released is
  // made.
  releaseAtExitOnce();
  cache.object = platform::loadSound(path);
  return cache.object;
}

QImage picture(const char* name) {
  const QString key = QString::fromUtf8(name);
  auto it = pictures.find(key);
  // QImage shares its data, so the caller gets a cheap copy; ReleaseUnheldPictures relies on that
  // sharing.
  if (it != pictures.end() && !it->second.isNull()) return it->second;
  QImage image;
  const QString path = Find(key);
  if (!path.isEmpty()) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    image = reader.read();
  }
  if (image.isNull()) return image;  // asked for again next time
  // A picture drawn with several pixels to the point (the newspaper's
  // masthead) notes the ratio in its file, so it is shown and printed at its
  // size in points, sharp.
  bool isNumber = false;
  const double ratio = image.text(QStringLiteral("DevicePixelRatio")).toDouble(&isNumber);
  // newsroll2 is 520 x 164 pixels with ratio 4, so it draws at 130 x 41. A ratio of 1 or less,
  // above 8 or not a number leaves the default ratio of 1.
  if (isNumber && ratio > 1 && ratio <= 8) image.setDevicePixelRatio(ratio);
  pictures[key] = image;
  return image;
}

}  // namespace

QImage PictureAt(const char* name, const QSize& size) {
  const QString path = Find(QString::fromUtf8(name));
  // An empty size returns a null image before any file is read.
  if (path.isEmpty() || size.isEmpty()) return {};
  QImageReader reader(path);
  reader.setAutoTransform(true);
  // Lets the decoder produce the size directly; the check below rescales, ignoring aspect ratio,
  // if the reader returns another size.
  reader.setScaledSize(size);
  QImage image = reader.read();
  if (!image.isNull() && image.size() != size)
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

QImage PictureDrawnAt(const char* name, const QSize& points, qreal pixelRatio) {
  // Written as a negation so that a NaN ratio is refused as well.
  if (points.isEmpty() || !(pixelRatio > 0 && pixelRatio <= 8)) return {};
  // For example, 130 x 41 points at ratio 2 gives 260 x 82 pixels and the key
  // "newsroll2@260x82@2".
  const QSize pixels = (QSizeF(points) * pixelRatio).toSize();
  const QString key =
      QStringLiteral("%1@%2x%3@%4").arg(QString::fromUtf8(name)).arg(pixels.width()).arg(pixels.height()).arg(pixelRatio);
  auto it = pictures.find(key);
  if (it != pictures.end() && !it->second.isNull()) return it->second;
  // The full-size picture is also cached under its plain name, so both copies stay in the map
  // until released.
  const QImage whole = picture(name);
  if (whole.isNull()) return whole;
  QImage drawn = whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  drawn.setDevicePixelRatio(pixelRatio);
  pictures[key] = drawn;
  return drawn;
}

// MARLET_DATA_FROM_BIN, set by the build from the install folders, leads from
// an installed program's folder to its resources ("../share/marlet").
QString FolderFor(const QString& programFolder) {
  const QDir dir(programFolder);
  const QString beside = dir.filePath(QStringLiteral("resources"));
  // "resources" beside the program wins over the installed folder, and it is also the answer when
  // neither exists.
  if (QFileInfo(beside).isDir()) return beside;
  const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(MARLET_DATA_FROM_BIN)));
  if (QFileInfo(installed).isDir()) return installed;
  return beside;
}

QString Folder() {
  if (!folderOverride.isEmpty()) return folderOverride;
  // With no application object, the current folder stands in for the program's folder.
  return FolderFor(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
}

void SetFolder(const QString& folder) { folderOverride = folder; }

QString Path(const QString& name) { return QDir(Folder()).filePath(name); }

QString Find(const QString& name) {
  if (name.isEmpty()) return {};
  const QDir dir(Folder());
  // A missing resources folder gives "" for every name.
  if (!dir.exists()) return {};
  auto isFile = [&](const QString& n) { return QFileInfo(dir.filePath(n)).isFile(); };
  if (isFile(name)) return dir.filePath(name);
  // "Girl 1 Pict.jpg" and the like name their file in full; only a bare name
  // ("IconNew", "ConferenceRoom640x480") is tried with an extension.
  if (QFileInfo(name).completeSuffix().isEmpty())
    for (const char* ext : {".png", ".jpg", ".svg"})
      if (isFile(name + QLatin1String(ext))) return dir.filePath(name + QLatin1String(ext));
  return {};
}

void ResetCaches() {
  failedSound = {};
  passedSound = {};
  completeSound = {};
  talkMovie = {};
  pictures.clear();
}

void ReleaseUnheldPictures() {
  for (auto it = pictures.begin(); it != pictures.end();) {
    // Detached means only the map holds the image data, so no window is drawing it; erase returns
    // the next iterator.
    if (it->second.isDetached()) it = pictures.erase(it);
    else ++it;
  }
}

void ReleaseMedia() {
  Preferences::FailedSound.reset();
  Preferences::PassedSound.reset();
  Preferences::PackSound.reset();
  Preferences::GameOverSound.reset();
  ResetCaches();
  // Carries out any pending deferred deletions now, while the application object still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::shared_ptr<QCursor> OpenHand() { return nullptr; }

std::shared_ptr<platform::Sound> Failed() { return sound(failedSound, QStringLiteral("Failed.wav")); }
std::shared_ptr<platform::Sound> passed() { return sound(passedSound, QStringLiteral("passed.wav")); }
std::shared_ptr<platform::Sound> Complete() { return sound(completeSound, QStringLiteral("Complete.wav")); }

std::shared_ptr<QMovie> ZovidTalk() {
  if (talkMovie.loaded) return talkMovie.object;
  talkMovie.loaded = true;
  // The .mov name is tried first; a file that is found but does not decode is passed over for the
  // next name.
  for (const char* name : {"ZovidTalk.mov", "ZovidTalk.gif"}) {
    const QString path = Find(QString::fromUtf8(name));
    if (path.isEmpty()) continue;
    releaseAtExitOnce();
    // The clip is an animated GIF whatever its name ends in.
    auto movie = std::make_shared<QMovie>(path, QByteArrayLiteral("gif"));
    if (movie->isValid()) {
      talkMovie.object = std::move(movie);
      break;
    }
  }
  return talkMovie.object;
}

QImage Girl1Pict() { return picture("Girl 1 Pict.jpg"); }
QImage Girl2Pict() { return picture("Girl 2 Pict.jpg"); }
QImage Man1Pict() { return picture("Man 1 Pict.jpg"); }
QImage Man2Pict() { return picture("Man 2 Pict.jpg"); }
QImage MarketPict() { return picture("MarketPict"); }
QImage JobsPict() { return picture("JobsPict"); }
QImage BankPict() { return picture("BankPict"); }
QImage Office1024() { return picture("Office1024"); }
QImage Office2048() { return picture("Office2048"); }
QImage OfficeAt(const QSize& size) {
  // When size is empty this call returns null, and so does the Office1024 call after it.
  const QImage large = PictureAt("Office2048", size);
  return large.isNull() ? PictureAt("Office1024", size) : large;
}
QImage IconNew() { return picture("IconNew"); }
QImage IconNewDark() { return picture("IconNewDark"); }
QImage IconOpen() { return picture("IconOpen"); }
QImage iconOpenDark() { return picture("iconOpenDark"); }
QImage IconSave() { return picture("IconSave"); }
QImage IconSaveDark() { return picture("IconSaveDark"); }
QImage IconLog() { return picture("IconLog"); }
QImage IconLogDark() { return picture("IconLogDark"); }
QImage SalesMeeting() { return picture("Sales Meeting.jpg"); }
QImage ProductionPict() { return picture("Production.jpg"); }
QImage SalesCentrePict() { return picture("Sales Centre.jpg"); }
QImage ProductionFailPict() { return picture("Production Fail Pict.png"); }
QImage ProductionPassedPict() { return picture("Production Passed Pict.png"); }
QImage SalesIcon0Pict() { return picture("Sales Icon 0 Pict.png"); }
QImage SalesIcon1Pict() { return picture("Sales Icon 1 Pict.png"); }
QImage SalesIcon2Pict() { return picture("Sales Icon 2 Pict.png"); }
QImage SalesIcon3Pict() { return picture("Sales Icon 3 Pict.png"); }
QImage SalesIcon4Pict() { return picture("Sales Icon 4 Pict.png"); }
QImage SalesIcon5Pict() { return picture("Sales Icon 5 Pict.png"); }
QImage SalesIcon6Pict() { return picture("Sales Icon 6 Pict.png"); }
QImage speakericon() { return picture("speakericon"); }
QImage newsroll2() { return picture("newsroll2"); }
QImage ConferenceRoom640x480() { return picture("ConferenceRoom640x480"); }
QImage CompBuilding() { return picture("CompBuilding"); }
QImage Auditor() { return picture("Auditor"); }
QImage AuditorGirl() { return picture("AuditorGirl"); }
QImage MLIcon64() { return picture("MLIcon64"); }
QImage VornMobile() { return picture("VornMobile"); }
QImage PlatformLogo() { return picture("PlatformLogo"); }

}  // namespace Resources

namespace Preferences {

void LoadAllSounds() {
  // PackSound and PassedSound get the same passed.wav object, and the Complete sound serves as
  // GameOverSound.
  FailedSound = Resources::Failed();
  PackSound = Resources::passed();
  PassedSound = Resources::passed();
  GameOverSound = Resources::Complete();
}

}  // namespace Preferences
