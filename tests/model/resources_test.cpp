/*
 * Tests the Resources loader against files written into a temporary folder: pictures found by
 * their shipped names, a cache of decoded pictures that can be let go, copies scaled for drawing,
 * sounds shared through Preferences, and the talking-head clip. The fixture points Resources at a
 * fresh temporary directory and clears its caches and the four Preferences sounds before and after
 * each test, so nothing loaded in one test is seen by the next. Helpers write raw bytes or small
 * 6×4 solid pictures, and wavBytes builds a minimal wave file in memory. One test reads the
 * shipped art from the source tree, and a plain test checks how the resource folder is chosen
 * relative to a program's directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QTemporaryDir>

#include "model/Preferences.h"
#include "model/Resources.h"
#include "support/FakeSound.h"

namespace {

// Pairs a file name with the parameterless accessor expected to load it; a plain function pointer
// lets the table hold the static members of Resources directly.
struct PictureCase {
  const char* file;  // as the picture is shipped
  QImage (*accessor)();
};

// Every picture accessor with a file that it must find.
const PictureCase kPictures[] = {
    {"Girl 1 Pict.jpg", Resources::Girl1Pict},
    {"Girl 2 Pict.jpg", Resources::Girl2Pict},
    {"Man 1 Pict.jpg", Resources::Man1Pict},
    {"Man 2 Pict.jpg", Resources::Man2Pict},
    {"MarketPict.png", Resources::MarketPict},
    {"JobsPict.jpg", Resources::JobsPict},
    {"BankPict.png", Resources::BankPict},
    {"Office1024.jpg", Resources::Office1024},
    {"Office2048.jpg", Resources::Office2048},
    {"IconNew.png", Resources::IconNew},
    {"IconNewDark.png", Resources::IconNewDark},
    {"IconOpen.png", Resources::IconOpen},
    {"iconOpenDark.png", Resources::iconOpenDark},
    {"IconSave.png", Resources::IconSave},
    {"IconSaveDark.png", Resources::IconSaveDark},
    {"IconLog.png", Resources::IconLog},
    {"IconLogDark.png", Resources::IconLogDark},
    {"Sales Meeting.jpg", Resources::SalesMeeting},
    {"Production.jpg", Resources::ProductionPict},
    {"Sales Centre.jpg", Resources::SalesCentrePict},
    {"Production Fail Pict.png", Resources::ProductionFailPict},
    {"Production Passed Pict.png", Resources::ProductionPassedPict},
    {"Sales Icon 0 Pict.png", Resources::SalesIcon0Pict},
    {"Sales Icon 1 Pict.png", Resources::SalesIcon1Pict},
    {"Sales Icon 2 Pict.png", Resources::SalesIcon2Pict},
    {"Sales Icon 3 Pict.png", Resources::SalesIcon3Pict},
    {"Sales Icon 4 Pict.png", Resources::SalesIcon4Pict},
    {"Sales Icon 5 Pict.png", Resources::SalesIcon5Pict},
    {"Sales Icon 6 Pict.png", Resources::SalesIcon6Pict},
    {"speakericon.png", Resources::speakericon},
    {"newsroll2.jpg", Resources::newsroll2},
    {"ConferenceRoom640x480.jpg", Resources::ConferenceRoom640x480},
    {"CompBuilding.jpg", Resources::CompBuilding},
    {"Auditor.png", Resources::Auditor},
    {"AuditorGirl.png", Resources::AuditorGirl},
    {"MLIcon64.png", Resources::MLIcon64},
    {"VornMobile.jpg", Resources::VornMobile},
    {"PlatformLogo.png", Resources::PlatformLogo},
};

// A one-frame GIF of one pixel.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90400000000002c00000000010001000002024401003b");

// Builds a canonical 44-byte RIFF/WAVE file: a 12-byte RIFF header, a 24-byte PCM fmt chunk and an
// 8-byte data header, followed by the samples. Sixteen zero bytes are the 8 samples at 2 bytes
// each. The RIFF size 36 + 16 = 52 counts everything after its own 8 bytes.
QByteArray wavBytes() {
  // 8 kHz, 16-bit mono, 8 silent samples.
  QByteArray data(16, '\0');
  // Emits the lowest `bytes` bytes of v, least significant first, as the wave format stores
  // integers; for example, 16000 (0x3E80) in four bytes gives 80 3E 00 00.
  auto little = [](quint32 v, int bytes) {
    QByteArray b;
    for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
    return b;
  };
  auto le32 = [&](quint32 v) { return little(v, 4); };
  auto le16 = [&](quint16 v) { return little(v, 2); };
  // The fmt fields in order are: chunk size 16, format 1 (PCM), 1 channel, 8000 samples a second,
  // byte rate 16000 (8000 × 2 bytes), block align 2 and 16 bits per sample.
  QByteArray b = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
                 le32(16000) + le16(2) + le16(16) + "data" + le32(data.size());
  return b + data;
}

class ResourcesTest : public ::testing::Test {
 protected:
  // The folder is set before the caches are reset, so nothing cached from the real folder or from
  // an earlier test survives. The sounds live in static Preferences members that outlive any one
  // test, so they are cleared here as well.
  void SetUp() override {
    Resources::SetFolder(m_Dir.path());
    Resources::ResetCaches();
    clearSounds();
  }
  // Undoes SetUp. An empty folder is what DefaultFolderIsTheProgramsOwn shows to mean the
  // program's own folder.
  void TearDown() override {
    clearSounds();
    Resources::ResetCaches();
    Resources::SetFolder(QString());
  }
  // Empties each of the four shared sound pointers so that the next LoadAllSounds starts from none
  // rather than from what a previous test loaded.
  static void clearSounds() {
    Preferences::FailedSound.reset();
    Preferences::PassedSound.reset();
    Preferences::PackSound.reset();
    Preferences::GameOverSound.reset();
  }
  QString file(const QString& name) const { return m_Dir.filePath(name); }
  // ASSERT_TRUE in a void helper returns only from the helper; the failure is still recorded, but
  // the calling test carries on.
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Every picture is 6×4, which is the size the tests compare against. Names ending ".jpg" are
  // saved as JPEG; any other name, including a bare one without an extension, is saved as PNG.
  void writePicture(const QString& name, QColor colour = Qt::darkCyan) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    const char* format = name.endsWith(QLatin1String(".jpg")) ? "JPEG" : "PNG";
    ASSERT_TRUE(image.save(file(name), format)) << name.toStdString();
  }

  // Created with the fixture and deleted with it, so each test starts with an empty folder.
  QTemporaryDir m_Dir;
};

}  // namespace

// Every file is written before any accessor runs, so each accessor is asked while all of its
// neighbours' files are also present.
TEST_F(ResourcesTest, EveryAccessorFindsItsOwnPicture) {
  for (const auto& c : kPictures) writePicture(QString::fromUtf8(c.file));
  for (const auto& c : kPictures) {
    const QImage image = c.accessor();
    EXPECT_EQ(image.size(), QSize(6, 4)) << c.file;
  }
}

// The same checks run twice: once with no folder at all, and once with files of the right names
// whose contents cannot be read. In both passes, every accessor must give a null image or a null
// pointer rather than throw.
TEST_F(ResourcesTest, NothingThereYieldsNoneWithoutThrowing) {
  auto everyAccessor = [] {
    for (const auto& c : kPictures) EXPECT_TRUE(c.accessor().isNull()) << c.file;
    EXPECT_EQ(Resources::Failed(), nullptr);
    EXPECT_EQ(Resources::passed(), nullptr);
    EXPECT_EQ(Resources::Complete(), nullptr);
    EXPECT_EQ(Resources::ZovidTalk(), nullptr);
    EXPECT_EQ(Resources::OpenHand(), nullptr);
    // Called inside the lambda, so both passes also check that the game-over sound stays null.
    Preferences::LoadAllSounds();
    EXPECT_EQ(Preferences::GameOverSound, nullptr);
  };
  // No folder at all.
  Resources::SetFolder(file(QStringLiteral("no such folder")));
  EXPECT_NO_THROW(everyAccessor());
  // Files that are no pictures, sounds or clips.
  Resources::SetFolder(m_Dir.path());
  // Without this reset, the misses cached while the folder was missing would be reused, and the
  // junk files below would never be read.
  Resources::ResetCaches();
  for (const auto& c : kPictures) write(QString::fromUtf8(c.file), "not a picture");
  // Both clip names are written, so neither the movie nor its GIF fallback can be read.
  for (const char* name : {"Failed.wav", "passed.wav", "Complete.wav", "ZovidTalk.mov", "ZovidTalk.gif"})
    write(QString::fromUtf8(name), "not a sound or a movie");
  EXPECT_NO_THROW(everyAccessor());
}

// A missing picture is not remembered: the first call fails, and once the file exists the next
// call loads it. After that, the file is replaced by a red picture, yet the cacheKey stays the
// same, so the decoded image is kept and returned.
TEST_F(ResourcesTest, PictureIsTriedAgainUntilItLoadsAndThenKept) {
  EXPECT_TRUE(Resources::Girl1Pict().isNull());
  writePicture(QStringLiteral("Girl 1 Pict.jpg"));
  const QImage loaded = Resources::Girl1Pict();
  ASSERT_FALSE(loaded.isNull());
  ASSERT_TRUE(QFile::remove(file(QStringLiteral("Girl 1 Pict.jpg"))));
  writePicture(QStringLiteral("Girl 1 Pict.jpg"), Qt::red);
  EXPECT_EQ(Resources::Girl1Pict().cacheKey(), loaded.cacheKey());  // never read again
}

// Only Girl 1 stays held by a local QImage; for Man 1 just the numeric cacheKey is kept, so no
// copy holds that image. After ReleaseUnheldPictures, the held picture comes back with the same
// key, while Man 1 is decoded again and gets a new key.
TEST_F(ResourcesTest, PicturesNoOneHoldsAreLetGoAndReadAgainWhenAskedFor) {
  writePicture(QStringLiteral("Girl 1 Pict.jpg"));
  writePicture(QStringLiteral("Man 1 Pict.jpg"));
  const QImage held = Resources::Girl1Pict();
  const qint64 letGo = Resources::Man1Pict().cacheKey();
  Resources::ReleaseUnheldPictures();
  EXPECT_EQ(Resources::Girl1Pict().cacheKey(), held.cacheKey());
  const QImage again = Resources::Man1Pict();
  EXPECT_NE(again.cacheKey(), letGo);
  EXPECT_EQ(again.size(), QSize(6, 4));
}

// The colours show which file was used: blue whenever Office2048 is present, otherwise red from
// Office1024, scaled to exactly the requested size. An empty size, or neither file present, gives
// a null image.
TEST_F(ResourcesTest, TheOfficeIsDecodedAtTheSizeItIsDrawn) {
  struct Case { bool large, small; QSize size; QColor colour; };  // colour invalid: no picture
  const QColor blue(20, 60, 220), red(220, 30, 30);
  const Case cases[] = {
      {true, true, QSize(965, 723), blue},  // the large picture first
      {false, true, QSize(1152, 864), red},  // else the small one, at any size
      {true, false, QSize(3, 2), blue},
      {true, true, QSize(), QColor()},  // nothing to draw into
      {false, false, QSize(800, 600), QColor()},
  };
  for (const Case& c : cases) {
    // Both files are removed before each case so that one case's files do not carry into the next;
    // removing a file that is not there simply fails.
    QFile::remove(file(QStringLiteral("Office2048.png")));
    QFile::remove(file(QStringLiteral("Office1024.png")));
    if (c.large) writePicture(QStringLiteral("Office2048.png"), blue);
    if (c.small) writePicture(QStringLiteral("Office1024.png"), red);
    const QImage office = Resources::OfficeAt(c.size);
    if (!c.colour.isValid()) {
      EXPECT_TRUE(office.isNull()) << c.size.width();
      continue;
    }
    ASSERT_EQ(office.size(), c.size);
    EXPECT_EQ(office.pixelColor(c.size.width() / 2, c.size.height() / 2), c.colour);
  }
}

// The pixel size is the point size times the ratio: 3×2 at 2.0 gives 6×4, and 2×2 at 1.5 gives
// 3×3. The image carries that ratio so that it draws at its point size. An empty size, a zero
// ratio or a NaN ratio gives a null image.
TEST_F(ResourcesTest, APictureDrawnSmallerIsMadeOnceAtThePixelsItCovers) {
  writePicture(QStringLiteral("newsroll2.png"), Qt::darkGreen);
  struct Case { QSize points; qreal ratio; QSize pixels; };  // pixels empty: nothing to draw
  const Case cases[] = {
      {QSize(3, 2), 1.0, QSize(3, 2)},
      {QSize(3, 2), 2.0, QSize(6, 4)},
      {QSize(6, 4), 1.0, QSize(6, 4)},  // the same pixels for another screen
      {QSize(2, 2), 1.5, QSize(3, 3)},
      {QSize(), 1.0, QSize()},
      {QSize(3, 2), 0.0, QSize()},
      {QSize(3, 2), std::nan(""), QSize()},
  };
  // Each case also asks a second time while `drawn` is still held and expects the same cacheKey,
  // meaning the picture is not scaled again.
  for (const Case& c : cases) {
    const QImage drawn = Resources::PictureDrawnAt("newsroll2", c.points, c.ratio);
    if (c.pixels.isEmpty()) {
      EXPECT_TRUE(drawn.isNull()) << c.ratio;
      continue;
    }
    ASSERT_EQ(drawn.size(), c.pixels) << c.ratio;
    EXPECT_EQ(drawn.devicePixelRatio(), c.ratio);
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::darkGreen));
    // Asked again while held: the same picture, not scaled again.
    EXPECT_EQ(Resources::PictureDrawnAt("newsroll2", c.points, c.ratio).cacheKey(), drawn.cacheKey());
  }
  // This name carries an extension, so it is looked up as it stands; only newsroll2.png exists in
  // the folder.
  EXPECT_TRUE(Resources::PictureDrawnAt("Girl 1 Pict.jpg", QSize(3, 2), 1.0).isNull());  // no such file
}

// A scaled copy is let go like any other picture: only its key is kept here, so after the release
// the same request yields a newly made image.
TEST_F(ResourcesTest, APictureDrawnSmallerIsLetGoWithTheOthers) {
  writePicture(QStringLiteral("newsroll2.png"));
  const qint64 first = Resources::PictureDrawnAt("newsroll2", QSize(3, 2), 1.0).cacheKey();
  Resources::ReleaseUnheldPictures();
  EXPECT_NE(Resources::PictureDrawnAt("newsroll2", QSize(3, 2), 1.0).cacheKey(), first);
}

// A 200×240 JPEG is decoded straight into a 100×120 box. The tolerance of 6 per channel allows for
// JPEG loss. A missing file, or an empty box, gives a null image.
TEST_F(ResourcesTest, APortraitIsDecodedAtItsBox) {
  QImage portrait(200, 240, QImage::Format_RGB32);
  portrait.fill(QColor(200, 40, 40));
  ASSERT_TRUE(portrait.save(file(QStringLiteral("Man 1 Pict.jpg")), "JPEG"));
  const QImage small = Resources::PictureAt("Man 1 Pict.jpg", QSize(100, 120));
  ASSERT_EQ(small.size(), QSize(100, 120));
  const QColor middle = small.pixelColor(50, 60);
  EXPECT_NEAR(middle.red(), 200, 6);
  EXPECT_NEAR(middle.green(), 40, 6);
  EXPECT_TRUE(Resources::PictureAt("Man 2 Pict.jpg", QSize(100, 120)).isNull());
  EXPECT_TRUE(Resources::PictureAt("Man 1 Pict.jpg", QSize()).isNull());
}

TEST_F(ResourcesTest, OnlyBareNamesAreTriedWithAnExtension) {
  struct Case { const char* file; QImage (*accessor)(); bool found; };
  const Case cases[] = {
      {"IconNew", Resources::IconNew, true},               // the bare name itself
      {"IconSave.jpg", Resources::IconSave, true},
      {"PlatformLogo.svg", Resources::PlatformLogo, true},
      {"Girl 2 Pict.jpg.png", Resources::Girl2Pict, false},  // a full name is looked up as it is
      {"Production.png", Resources::ProductionPict, false},
      {"iconopendark.png", Resources::iconOpenDark, false},  // letter case counts
  };
  for (const auto& c : cases) {
    const QString name = QString::fromUtf8(c.file);
    // QImage cannot save SVG, so the markup is written as text for the SVG case.
    if (name.endsWith(QLatin1String(".svg")))
      write(name, "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='8'>"
                  "<rect width='12' height='8' fill='orange'/></svg>");
    else
      writePicture(name);
    EXPECT_EQ(!c.accessor().isNull(), c.found) << c.file;
  }
  // An empty name gives an empty path, and the second check shows that Find returns the full path
  // inside the folder, including the extension it found.
  EXPECT_EQ(Resources::Find(QString()), QString());
  EXPECT_EQ(Resources::Find(QStringLiteral("IconSave")), file(QStringLiteral("IconSave.jpg")));
}

// With the fake loader in place, loader.requested records each file the loader was asked for.
// LoadAllSounds must ask for each of the three files once, share one object between the pack and
// passed sounds, and use Complete() as the game-over sound. A second LoadAllSounds reads nothing
// and keeps the same pointers.
TEST_F(ResourcesTest, SoundsAreSharedAndLoadedOnce) {
  testing_support::FakeSoundLoader loader;
  for (const char* name : {"Failed.wav", "passed.wav", "Complete.wav"}) write(QString::fromUtf8(name), wavBytes());
  Preferences::LoadAllSounds();
  ASSERT_NE(Preferences::FailedSound, nullptr);
  ASSERT_NE(Preferences::PackSound, nullptr);
  EXPECT_EQ(Preferences::PackSound, Preferences::PassedSound);
  EXPECT_NE(Preferences::PackSound, Preferences::FailedSound);
  EXPECT_EQ(Preferences::GameOverSound, Resources::Complete());  // what the scenario window plays
  EXPECT_EQ(loader.requested.size(), 3);

  const auto failed = Preferences::FailedSound;
  Preferences::LoadAllSounds();
  EXPECT_EQ(loader.requested.size(), 3);  // no file read again
  EXPECT_EQ(Preferences::FailedSound, failed);
}

// A sound missing at the first load is remembered as missing: once Failed.wav is written
// afterwards, Failed() still gives null, and the loader is never asked for that path.
TEST_F(ResourcesTest, SoundMissingAtStartStaysNoneForTheRun) {
  testing_support::FakeSoundLoader loader;
  write(QStringLiteral("passed.wav"), wavBytes());
  write(QStringLiteral("Complete.wav"), wavBytes());
  Preferences::LoadAllSounds();
  EXPECT_EQ(Preferences::FailedSound, nullptr);
  EXPECT_NE(Preferences::PassedSound, nullptr);
  EXPECT_NE(Preferences::GameOverSound, nullptr);
  write(QStringLiteral("Failed.wav"), wavBytes());
  EXPECT_EQ(Resources::Failed(), nullptr);
  EXPECT_FALSE(loader.requested.contains(file(QStringLiteral("Failed.wav"))));
}

// With no fake loader, the real one accepts a file with a wave header and gives null for bytes
// that begin with "ID3".
TEST_F(ResourcesTest, RealLoaderTakesOnlyWaveFiles) {
  write(QStringLiteral("Complete.wav"), wavBytes());
  write(QStringLiteral("Failed.wav"), "ID3 this is no wave file");
  const auto complete = Resources::Complete();
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(Resources::Failed(), nullptr);
  // Qt Multimedia reads the wave in a thread of its own: the test ends once
  // it has, as a program that exits in the middle of that read leaves the
  // reader's objects behind, which the leak check would report.
  QDeadlineTimer deadline(10000);
  while (complete->IsLoading() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  // Each pass processes events for at most 50 ms, so the loop waits without spinning, and it gives
  // up once the 10-second deadline has passed.
  EXPECT_FALSE(complete->IsLoading());
}

// The .mov is tried first; when it cannot be read, the GIF is used instead, and the second call
// returns the same cached movie. After ResetCaches, with the GIF removed, the null result is also
// kept: writing the GIF back does not change it until the caches are reset again.
TEST_F(ResourcesTest, TalkingHeadIsTheGifWhenNoMovieCanBeRead) {
  write(QStringLiteral("ZovidTalk.mov"), "a clip no one here can play");
  write(QStringLiteral("ZovidTalk.gif"), kGif);
  const auto movie = Resources::ZovidTalk();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->fileName(), file(QStringLiteral("ZovidTalk.gif")));
  EXPECT_EQ(Resources::ZovidTalk(), movie);

  Resources::ResetCaches();
  QFile::remove(file(QStringLiteral("ZovidTalk.gif")));
  EXPECT_EQ(Resources::ZovidTalk(), nullptr);
  write(QStringLiteral("ZovidTalk.gif"), kGif);
  EXPECT_EQ(Resources::ZovidTalk(), nullptr);  // tried once per run
}

// An empty folder falls back to FolderFor applied to the application's directory, and Path joins a
// name onto that folder.
TEST_F(ResourcesTest, DefaultFolderIsTheProgramsOwn) {
  Resources::SetFolder(QString());
  EXPECT_EQ(Resources::Folder(), Resources::FolderFor(QCoreApplication::applicationDirPath()));
  EXPECT_EQ(Resources::Path(QStringLiteral("Newspaper.txt")),
            QDir(Resources::FolderFor(QCoreApplication::applicationDirPath())).filePath("Newspaper.txt"));
}

// A program in a build tree has its resources beside it; an installed one in
// bin finds them in share/marlet; with neither, it names the folder beside it.
TEST(ResourceFolder, BuildTreeFirstThenTheInstalledPlace) {
  // Each case builds its directories under its own temporary prefix, so folders made for one case
  // never exist in the next.
  const struct {
    bool beside, installed;
    const char* expected;  // relative to the prefix
  } cases[] = {
      {true, false, "bin/resources"},
      {false, true, "share/marlet"},
      {true, true, "bin/resources"},
      {false, false, "bin/resources"},
  };
  for (const auto& c : cases) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath("bin"));
    if (c.beside) { ASSERT_TRUE(root.mkpath("bin/resources")); }
    if (c.installed) { ASSERT_TRUE(root.mkpath("share/marlet")); }
    EXPECT_EQ(Resources::FolderFor(root.filePath("bin")), root.filePath(c.expected))
        << "beside " << c.beside << ", installed " << c.installed;
  }
  // A file of that name is no folder.
  QTemporaryDir prefix;
  const QDir root(prefix.path());
  ASSERT_TRUE(root.mkpath("bin") && root.mkpath("share/marlet"));
  // A regular file named bin/resources must not count as the folder beside the program, so the
  // installed share/marlet is chosen.
  QFile stray(root.filePath("bin/resources"));
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  EXPECT_EQ(Resources::FolderFor(root.filePath("bin")), root.filePath("share/marlet"));
}

// The pictures and the clip of the later windows, as they ship: each loads
// through its accessor at the size its window shows it at.
TEST_F(ResourcesTest, ShippedArtLoadsAtItsShownSize) {
  // Points Resources at the resources folder of the source tree, so this test reads the files
  // exactly as they ship.
  Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
  struct Case { const char* name; QImage (*accessor)(); QSize shown; double ratio; };
  // The pixel size is the shown size times the ratio; for example, newsroll2 at ratio 4 must be
  // 520×164 pixels while reporting 130×41 device-independent.
  const Case cases[] = {
      {"ConferenceRoom640x480", Resources::ConferenceRoom640x480, {640, 480}, 1},
      {"newsroll2", Resources::newsroll2, {130, 41}, 4},
      {"Auditor", Resources::Auditor, {500, 440}, 1},
      {"AuditorGirl", Resources::AuditorGirl, {500, 440}, 1},
      {"VornMobile", Resources::VornMobile, {472, 352}, 1},
      {"PlatformLogo", Resources::PlatformLogo, {151, 58}, 1},
  };
  for (const auto& c : cases) {
    const QImage image = c.accessor();
    ASSERT_FALSE(image.isNull()) << c.name;
    EXPECT_EQ(image.deviceIndependentSize().toSize(), c.shown) << c.name;
    EXPECT_EQ(image.devicePixelRatio(), c.ratio) << c.name;
    EXPECT_EQ(image.size(), c.shown * c.ratio) << c.name;
  }

  const auto movie = Resources::ZovidTalk();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->fileName(), QStringLiteral(MARLET_SOURCE_DIR "/resources/ZovidTalk.mov"));
  // The movie's own frame count must match the 15 frames the reader below finds in the file.
  EXPECT_EQ(movie->frameCount(), 15);
  // The frames and their times as the file holds them (a playing movie
  // measures its delays on a running clock).
  QImageReader clip(movie->fileName(), "gif");
  int length = 0;
  QImage resting;
  QList<QImage> frames;
  // length adds up each frame's nextImageDelay in milliseconds. resting is the frame whose
  // interval contains 100 ms: if every frame lasted 100 ms, the first frame would cover 0 to 100
  // and be skipped, so the second frame, starting at 100, would be chosen.
  while (clip.canRead()) {
    const QImage frame = clip.read();
    ASSERT_FALSE(frame.isNull()) << clip.errorString().toStdString();
    EXPECT_EQ(frame.size(), QSize(100, 120));
    if (length <= 100 && length + clip.nextImageDelay() > 100) resting = frame;  // shown at 0.1 s
    frames += frame;
    length += clip.nextImageDelay();
  }
  EXPECT_EQ(frames.size(), 15);
  EXPECT_EQ(length, 1500);
  ASSERT_FALSE(frames.isEmpty());
  EXPECT_EQ(frames.first(), resting);  // she starts from rest and rests at 0.1 s
  // A GIF movie steps only forward, one frame at a time, from its first.
  ASSERT_TRUE(movie->jumpToFrame(0));
  ASSERT_TRUE(movie->jumpToFrame(1));
  EXPECT_EQ(movie->currentImage().convertToFormat(QImage::Format_ARGB32),
            resting.convertToFormat(QImage::Format_ARGB32));
  // More than 8 of the 15 frames must differ from the resting frame, so the clip shows visible
  // movement.
  EXPECT_GT(std::count_if(frames.begin(), frames.end(), [&](const QImage& f) { return f != resting; }), 8);
}

// The ratio is read from the PNG's DevicePixelRatio text. Among these cases, only 1, 2 and 8 are
// kept; 0.5, 9, negative, non-finite, non-numeric and empty values fall back to 1. The pixel size
// stays 16×8 in every case. The caches are reset each round, because a kept picture would
// otherwise be returned without the file being read again.
TEST_F(ResourcesTest, PictureTakesOnlyASensiblePixelRatioFromItsFile) {
  struct Case { const char* noted; double ratio; };
  const Case cases[] = {{"2", 2}, {"8", 8}, {"1", 1}, {"0.5", 1}, {"9", 1}, {"-4", 1},
                        {"nan", 1}, {"inf", 1}, {"four", 1}, {"", 1}};
  for (const auto& c : cases) {
    Resources::ResetCaches();
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setText(QStringLiteral("DevicePixelRatio"), QString::fromUtf8(c.noted));
    ASSERT_TRUE(image.save(file(QStringLiteral("newsroll2.png")), "PNG"));
    const QImage loaded = Resources::newsroll2();
    ASSERT_FALSE(loaded.isNull()) << c.noted;
    EXPECT_EQ(loaded.devicePixelRatio(), c.ratio) << c.noted;
    EXPECT_EQ(loaded.size(), QSize(16, 8)) << c.noted;
  }
}
