// Installing Marlet as the README's play command does, and the desktop
// descriptions a school's software tools read.

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "model/Resources.h"

namespace {

const QString kId = QStringLiteral("example.marlet.Marlet");

struct Outcome {
  int code = -1;
  QString output;
};

Outcome run(const QString& program, const QStringList& args, const QProcessEnvironment& env = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!env.isEmpty()) p.setProcessEnvironment(env);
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

QString tool(const char* name) {
  const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
  EXPECT_FALSE(path.isEmpty()) << name << " is missing: scripts/install-deps installs it";
  return path;
}

QString shipped(const QString& name) { return QStringLiteral(MARLET_SOURCE_DIR "/install/") + name; }

// Every file and link under root, as paths relative to it.
QSet<QString> filesUnder(const QString& root) {
  QSet<QString> files;
  QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files.insert(QDir(root).relativeFilePath(it.next()));
  return files;
}

// The shared caches that the desktop's refresh tools keep beside Marlet's
// files; they index every program and type in their folders.
bool isSharedCache(const QString& path) {
  static const QSet<QString> mimeCaches = {"aliases", "generic-icons", "globs", "globs2", "icons",
                                           "magic", "mime.cache", "subclasses", "treemagic", "types",
                                           "version", "XMLnamespaces"};
  if (path.startsWith("share/mime/") && mimeCaches.contains(path.mid(11))) return true;
  return path == "share/applications/mimeinfo.cache" || path == "share/icons/hicolor/icon-theme.cache";
}

}  // namespace

// The desktop entry passes without a hint, the AppStream description without
// a warning, and the two name the same program, command and file type.
TEST(Install, DesktopDescriptionsValidateAndAgree) {
  const QString desktop = shipped(kId + ".desktop");
  const QString metainfo = shipped(kId + ".metainfo.xml");
  const Outcome entry = run(tool("desktop-file-validate"), {desktop});
  EXPECT_EQ(entry.code, 0) << entry.output.toStdString();
  EXPECT_EQ(entry.output.trimmed(), QString()) << "every hint counts";
  const Outcome appstream = run(tool("appstreamcli"), {"validate", "--no-net", metainfo});
  EXPECT_EQ(appstream.code, 0) << appstream.output.toStdString();
  for (const QString& line : appstream.output.split('\n'))
    EXPECT_FALSE(line.startsWith("E:") || line.startsWith("W:")) << line.toStdString();

  const QString e = readText(desktop);
  for (const char* line : {"\nExec=marlet %f\n", "\nMimeType=application/x-marlet;\n", "\nIcon=marlet\n",
                           "\nCategories=Education;Economy;\n"})
    EXPECT_TRUE(e.contains(QString::fromLatin1(line))) << line;
  const QString m = readText(metainfo);
  for (const QString& element :
       {"<id>" + kId + "</id>", "<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>",
        QStringLiteral("<binary>marlet</binary>"), QStringLiteral("<mediatype>application/x-marlet</mediatype>"),
        QStringLiteral("<content_rating type=\"oars-1.1\""), QStringLiteral("<screenshot type=\"default\">"),
        QStringLiteral("<release version=\"1.1.2\"")})
    EXPECT_TRUE(m.contains(element)) << element.toStdString();
}

// An install into a fresh prefix, and a staged one as a package build makes:
// every file is in its standard place and listed in install_manifest.txt;
// only a real install also refreshes the desktop's shared caches. The
// uninstall target then removes every listed file, blanks in names and all,
// and refreshes the caches again, so that they no longer know Marlet. (One
// test: both write and read the build folder's one manifest.)
TEST(Install, EveryFileInItsPlaceInTheManifestAndRemovedAgain) {
  const QString cmake = tool("cmake");
  const QString iconCache = QStandardPaths::findExecutable(QStringLiteral("gtk-update-icon-cache"));
  for (const bool staged : {false, true}) {
    SCOPED_TRACE(staged ? "staged (DESTDIR)" : "into a prefix");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString prefix = dir.path();
    if (staged) {
      env.insert("DESTDIR", dir.path());
      prefix = QStringLiteral("/usr");
    }
    // A prefix whose icon theme is described is one whose icon cache the
    // install and the removal refresh.
    const bool icons = !staged && !iconCache.isEmpty();
    if (icons) {
      ASSERT_TRUE(QDir(dir.path()).mkpath("share/icons/hicolor"));
      QFile theme(dir.filePath("share/icons/hicolor/index.theme"));
      ASSERT_TRUE(theme.open(QIODevice::WriteOnly));
      theme.write("[Icon Theme]\nName=Hicolor\nComment=Fallback icon theme\nDirectories=48x48/apps\n\n"
                  "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    }
    const Outcome install = run(cmake, {"--install", MARLET_BUILD_DIR, "--prefix", prefix}, env);
    ASSERT_EQ(install.code, 0) << install.output.toStdString();
    const QDir root(staged ? dir.filePath("usr") : dir.path());

    // The program in bin (itself, not a link) finds its resources and the
    // handbook in share/marlet; the sources of the content are not shipped.
    const QFileInfo program(root.filePath("bin/marlet"));
    EXPECT_TRUE(program.isFile() && !program.isSymLink() && program.isExecutable());
    const QString folder = Resources::FolderFor(root.filePath("bin"));
    EXPECT_EQ(folder, root.filePath("share/marlet"));
    Resources::SetFolder(folder);
    for (const char* resource : {"MarletManual.pdf", "Parts_Info.txt", "CompBuilding", "MLIcon64", "Complete.wav"})
      EXPECT_TRUE(Resources::Find(QString::fromLatin1(resource)).startsWith(folder)) << resource;
    Resources::SetFolder(QString());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("share/marlet/art")));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("share/marlet/manual")));

    for (const QString& file :
         {"share/applications/" + kId + ".desktop", "share/metainfo/" + kId + ".metainfo.xml",
          QStringLiteral("share/mime/packages/marlet.xml"), QStringLiteral("share/mime/application/x-marlet.xml"),
          QStringLiteral("share/icons/hicolor/48x48/apps/marlet.png"),
          QStringLiteral("share/icons/hicolor/scalable/apps/marlet.svg"),
          QStringLiteral("share/icons/hicolor/48x48/mimetypes/application-x-marlet.png"),
          QStringLiteral("share/icons/hicolor/scalable/mimetypes/application-x-marlet.svg")})
      EXPECT_TRUE(QFileInfo(root.filePath(file)).isFile()) << file.toStdString();

    // The manifest lists exactly the files under the prefix (as the
    // installed system will see them: without DESTDIR), the shared caches of
    // a real install aside.
    QSet<QString> listed;
    for (const QString& line : readText(MARLET_BUILD_DIR "/install_manifest.txt").split('\n', Qt::SkipEmptyParts)) {
      ASSERT_TRUE(line.startsWith(prefix + '/')) << line.toStdString();
      listed.insert(QDir(prefix).relativeFilePath(line));
    }
    const QSet<QString> present = filesUnder(root.path());
    for (const QString& file : listed) EXPECT_TRUE(present.contains(file)) << "listed, not installed: " << file.toStdString();
    const QString theme = QStringLiteral("share/icons/hicolor/index.theme");
    int caches = 0;
    for (const QString& file : present - listed) {
      if (icons && file == theme) continue;
      EXPECT_TRUE(!staged && isSharedCache(file)) << "installed, not listed: " << file.toStdString();
      ++caches;
    }
    if (!staged) {
      EXPECT_GT(caches, 0) << "a real install refreshes the caches";
      // The refreshed caches: "*.marlet" is a kind of zip archive of its own,
      // and Marlet is the program that opens it.
      EXPECT_TRUE(readText(root.filePath("share/mime/globs2")).contains("application/x-marlet:*.marlet"));
      EXPECT_TRUE(readText(root.filePath("share/mime/subclasses")).contains("application/x-marlet application/zip"));
      EXPECT_TRUE(readText(root.filePath("share/applications/mimeinfo.cache"))
                      .contains("application/x-marlet=" + kId + ".desktop;"));
      if (icons) {
        EXPECT_TRUE(readText(root.filePath("share/icons/hicolor/icon-theme.cache")).contains("marlet"));
      }
    }

    // The removal, as the README tells it, twice: the second finds nothing
    // left to remove and succeeds all the same.
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const QString& f) { return f.contains(' '); }))
        << "names with blanks are among those removed";
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      const Outcome removal = run(cmake, {"--build", MARLET_BUILD_DIR, "--target", "uninstall"}, env);
      ASSERT_EQ(removal.code, 0) << removal.output.toStdString();
      EXPECT_TRUE(removal.output.contains(round == 1 ? QStringLiteral("Removed %1 files of Marlet (0 listed were")
                                                             .arg(listed.size())
                                                       : QStringLiteral("Removed 0 files of Marlet")))
          << removal.output.toStdString();
    }
    // Nothing of Marlet's is left, its own folder neither; only the shared
    // caches stay, and they no longer know Marlet's file type, program or icons.
    for (const QString& file : filesUnder(root.path()))
      EXPECT_TRUE(isSharedCache(file) || (icons && file == theme)) << "left behind: " << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root.filePath("share/marlet")));
    if (staged) continue;
    EXPECT_FALSE(readText(root.filePath("share/mime/globs2")).contains("marlet"));
    EXPECT_FALSE(readText(root.filePath("share/mime/subclasses")).contains("marlet"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("share/mime/application/x-marlet.xml")));
    EXPECT_FALSE(readText(root.filePath("share/applications/mimeinfo.cache")).contains("marlet"));
    // (An icon theme left without icons keeps no cache at all.)
    if (icons) {
      EXPECT_FALSE(readText(root.filePath("share/icons/hicolor/icon-theme.cache")).contains("marlet"));
    }
  }
}

// A removal without an install from this build removes nothing and says so.
// (The manifest it names does not exist.)
TEST(Install, RemovalWithoutAManifestFailsAndSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Outcome removal = run(tool("cmake"), {"-DMANIFEST=" + dir.filePath("install_manifest.txt"), "-P",
                                              MARLET_BUILD_DIR "/install/marlet-uninstall.cmake"});
  EXPECT_NE(removal.code, 0);
  EXPECT_TRUE(removal.output.contains("Nothing to remove")) << removal.output.toStdString();
}
