// The shipped handbook is the current rendering of its text source.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The text of a PDF as pdftotext lays it out.
QString pdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(Manual, ShippedPdfMatchesAFreshRenderingOfItsSource) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
  const QString tool = QStringLiteral(MARLET_BUILD_DIR "/marlet-make-manual");
  ASSERT_TRUE(QFileInfo(tool).isExecutable()) << tool.toStdString();
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString fresh = QDir(out.path()).filePath("MarletManual.pdf");
  QProcess make;
  make.setProcessChannelMode(QProcess::MergedChannels);
  make.start(tool, {QStringLiteral(MARLET_SOURCE_DIR "/resources/manual/MarletManual.md"), fresh});
  // Typesetting takes seconds, but far longer on a machine busy with the whole suite.
  ASSERT_TRUE(make.waitForFinished(240000));
  ASSERT_EQ(make.exitCode(), 0) << make.readAll().toStdString();

  const QString shipped = pdfText(QStringLiteral(MARLET_SOURCE_DIR "/resources/MarletManual.pdf"));
  const QString rendered = pdfText(fresh);
  ASSERT_FALSE(shipped.isEmpty());
  EXPECT_EQ(shipped, rendered) << "resources/MarletManual.pdf is out of date: run marlet-make-manual";
  // The handbook covers what the player needs and names things as the game does.
  for (const char* phrase : {"Marlet: The Manager's Handbook", "20,000", "Top Ten Companies", "Ctrl+Shift+1",
                             "Careers", "Business Log"})
    EXPECT_TRUE(shipped.contains(QString::fromUtf8(phrase))) << phrase;
}
