// Installing Marlet into a fresh prefix as the README's play command does.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct Outcome {
  int code = -1;
  QString output;
};

Outcome run(const QString& program, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  Outcome r;
  if (!p.waitForFinished(120000)) return r;
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.output = QString::fromLocal8Bit(p.readAll());
  return r;
}

QString readText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TEST(Install, DesktopEntryValidates) {
  const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
  if (validate.isEmpty()) GTEST_SKIP() << "desktop-file-utils is not installed";
  const Outcome r = run(validate, {QStringLiteral(MARLET_SOURCE_DIR "/install/marlet.desktop")});
  EXPECT_EQ(r.code, 0) << r.output.toStdString();
  EXPECT_FALSE(r.output.contains("error")) << r.output.toStdString();
  EXPECT_FALSE(r.output.contains("warning")) << r.output.toStdString();
  const QString entry = readText(QStringLiteral(MARLET_SOURCE_DIR "/install/marlet.desktop"));
  EXPECT_TRUE(entry.contains("\nExec=marlet %f\n"));
  EXPECT_TRUE(entry.contains("\nMimeType=application/x-marlet;\n"));
}

TEST(Install, SavedGamesBelongToMarletInAFreshPrefix) {
  const QString cmake = QStandardPaths::findExecutable("cmake");
  ASSERT_FALSE(cmake.isEmpty());
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const Outcome install = run(cmake, {"--install", MARLET_BUILD_DIR, "--prefix", prefix.path()});
  ASSERT_EQ(install.code, 0) << install.output.toStdString();
  const QDir root(prefix.path());

  // The command runs the program, which finds its resources beside itself.
  const QFileInfo command(root.filePath("bin/marlet"));
  EXPECT_TRUE(command.isSymLink());
  EXPECT_TRUE(QFileInfo(command.canonicalFilePath()).isExecutable());
  const QDir home = QFileInfo(command.canonicalFilePath()).dir();
  for (const char* resource : {"resources/CompBuilding.jpg", "resources/MLIcon64.png", "resources/Complete.wav",
                               "resources/MarletManual.pdf"})
    EXPECT_TRUE(QFileInfo::exists(home.filePath(resource))) << resource;
  EXPECT_FALSE(QFileInfo::exists(home.filePath("resources/art")));

  EXPECT_TRUE(QFileInfo::exists(root.filePath("share/applications/marlet.desktop")));
  EXPECT_TRUE(QFileInfo::exists(root.filePath("share/icons/hicolor/48x48/apps/marlet.png")));
  EXPECT_TRUE(QFileInfo::exists(root.filePath("share/icons/hicolor/scalable/apps/marlet.svg")));

  // The refreshed caches: "*.marlet" is a kind of zip archive of its own,
  // and Marlet is the program that opens it.
  if (QStandardPaths::findExecutable("update-mime-database").isEmpty()) GTEST_SKIP() << "no shared-mime-info";
  EXPECT_TRUE(readText(root.filePath("share/mime/globs2")).contains("application/x-marlet:*.marlet"));
  EXPECT_TRUE(readText(root.filePath("share/mime/subclasses")).contains("application/x-marlet application/zip"));
  if (QStandardPaths::findExecutable("update-desktop-database").isEmpty()) GTEST_SKIP() << "no desktop-file-utils";
  EXPECT_TRUE(readText(root.filePath("share/applications/mimeinfo.cache"))
                  .contains("application/x-marlet=marlet.desktop;"));
}
