// The shipped handbook is the current rendering of its text source, and its
// text holds each line once.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kSource = QStringLiteral(MARLET_SOURCE_DIR "/resources/manual/MarletManual.md");
const QString kShipped = QStringLiteral(MARLET_SOURCE_DIR "/resources/MarletManual.pdf");

// The text of a PDF as pdftotext lays it out, pages parted by form feeds.
QString pdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Typesets a Markdown source into a PDF with the handbook's tool.
::testing::AssertionResult typeset(const QString& source, const QString& pdf) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    return ::testing::AssertionFailure() << "poppler-utils is needed";
  const QString tool = QStringLiteral(MARLET_BUILD_DIR "/marlet-make-manual");
  if (!QFileInfo(tool).isExecutable()) return ::testing::AssertionFailure() << tool.toStdString();
  QProcess make;
  make.setProcessChannelMode(QProcess::MergedChannels);
  make.start(tool, {source, pdf});
  // Typesetting takes seconds, but far longer on a machine busy with the whole suite.
  if (!make.waitForFinished(240000)) return ::testing::AssertionFailure() << "the tool did not finish";
  if (make.exitCode() != 0) return ::testing::AssertionFailure() << make.readAll().toStdString();
  return ::testing::AssertionSuccess();
}

// A source of many pages in which paragraphs, headings, list items, numbered
// items and table cells of many lines run over page breaks. Each word of it
// is a different one ("delta17"), listed in `words`, so the printed text
// shows any word printed twice or lost.
QString breakingSource(QStringList& words) {
  const QStringList stems{"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india",
                          "juliet", "kilo", "lima", "mike", "november", "oscar", "papa", "quebec", "romeo"};
  const auto text = [&](int count) {
    QStringList run;
    for (int i = 0; i < count; ++i) {
      run << stems[words.size() % stems.size()] + QString::number(words.size());
      words << run.last();
    }
    return run.join(' ');
  };
  QString md = "# " + text(3) + "\n\n";
  for (int part = 0; part < 2; ++part) {
    md += "## " + text(4) + "\n\n";
    for (int i = 0; i < 7; ++i) md += text(12) + " **" + text(3) + "** " + text(25 + (37 * i + 11 * part) % 120) + "\n\n";
    for (int i = 0; i < 6; ++i) md += "- " + text(20 + (53 * i + 7 * part) % 110) + "\n";
    md += "\n";
    for (int i = 0; i < 6; ++i) md += QString::number(i + 1) + ". " + text(20 + (41 * i + 13 * part) % 100) + "\n";
    md += "\n| Name | Text | More |\n|---|---|---|\n";
    for (int row = 0; row < 14; ++row)
      md += "| " + text(1) + " | " + text(6 + (29 * row + 5 * part) % 80) + " | " + text(3 + (17 * row) % 50) + " |\n";
    md += "\n";
  }
  return md;
}

}  // namespace

TEST(Manual, ShippedPdfMatchesAFreshRenderingOfItsSource) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString fresh = QDir(out.path()).filePath("MarletManual.pdf");
  ASSERT_TRUE(typeset(kSource, fresh));

  const QString shipped = pdfText(kShipped);
  const QString rendered = pdfText(fresh);
  ASSERT_FALSE(shipped.isEmpty());
  EXPECT_EQ(shipped, rendered) << "resources/MarletManual.pdf is out of date: run marlet-make-manual";
  // The handbook covers what the player needs and names things as the game does.
  for (const char* phrase : {"Marlet: The Manager's Handbook", "20,000", "Top Ten Companies", "Ctrl+Shift+1",
                             "Careers", "Business Log"})
    EXPECT_TRUE(shipped.contains(QString::fromUtf8(phrase))) << phrase;
}

// Text drawn on a page but clipped out of sight is still text in the PDF, and
// search, copying and screen readers meet it. A line of the handbook may be
// printed more than once only where its source says it more than once, or
// where it is the header row of a table, which comes again at the top of each
// page the table runs on to.
TEST(Manual, NoLineOfTheHandbookIsPrintedTwice) {
  QFile file(kSource);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList sourceLines = QString::fromUtf8(file.readAll()).split('\n');
  // The source as lines of a PDF read it: no emphasis marks, a table row's cells side by side.
  QStringList plainLines;
  QStringList headerRows;
  static const QRegularExpression tableRule(QStringLiteral("^\\s*\\|[\\s|:-]*-[\\s|:-]*$"));
  for (qsizetype i = 0; i < sourceLines.size(); ++i) {
    QString line = sourceLines[i];
    line.remove('*');
    line.replace('|', ' ');
    plainLines << line.simplified();
    if (i + 1 < sourceLines.size() && tableRule.match(sourceLines[i + 1]).hasMatch()) headerRows << plainLines.last();
  }
  const QString plain = plainLines.join('\n');
  ASSERT_FALSE(headerRows.isEmpty());

  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString fresh = QDir(out.path()).filePath("MarletManual.pdf");
  ASSERT_TRUE(typeset(kSource, fresh));
  static const QRegularExpression footer(QStringLiteral("^Marlet: The Manager's Handbook Page \\d+ of \\d+$"));
  for (const QString& pdf : {fresh, kShipped}) {
    const QStringList pages = pdfText(pdf).split('\f', Qt::SkipEmptyParts);
    ASSERT_GT(pages.size(), 5) << pdf.toStdString();
    QMap<QString, QList<int>> printedOn;
    for (qsizetype page = 0; page < pages.size(); ++page)
      for (const QString& text : pages[page].split('\n')) {
        const QString line = text.simplified();
        if (!line.isEmpty() && !footer.match(line).hasMatch()) printedOn[line] << page + 1;
      }
    for (auto it = printedOn.cbegin(); it != printedOn.cend(); ++it) {
      if (it->size() < 2 || headerRows.contains(it.key())) continue;
      QStringList where;
      for (int page : *it) where << QString::number(page);
      EXPECT_LE(it->size(), plain.count(it.key()))
          << pdf.toStdString() << ": \"" << it.key().toStdString() << "\" is printed on pages "
          << where.join(", ").toStdString();
    }
  }
}

// Whatever runs over a page break, a paragraph, a list item or a table cell,
// each of its lines is printed once: on the page where it is seen.
TEST(Manual, TextRunningOverPageBreaksIsPrintedOnceAndWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList words;
  const QString source = dir.filePath("breaks.md");
  QFile md(source);
  ASSERT_TRUE(md.open(QIODevice::WriteOnly));
  md.write(breakingSource(words).toUtf8());
  md.close();
  const QString pdf = dir.filePath("breaks.pdf");
  ASSERT_TRUE(typeset(source, pdf));

  const QString text = pdfText(pdf);
  ASSERT_GT(text.count('\f'), 10) << "the source no longer runs over many pages";
  QHash<QString, int> printed;
  static const QRegularExpression word(QStringLiteral("\\b[a-z]+\\d+\\b"));
  for (const auto& match : word.globalMatch(text)) ++printed[match.captured()];
  QStringList twice;
  QStringList lost;
  for (const QString& w : words) {
    if (printed.value(w) > 1) twice << w;
    if (printed.value(w) == 0) lost << w;
  }
  EXPECT_TRUE(twice.isEmpty()) << twice.size() << " words printed twice: " << twice.join(' ').toStdString();
  EXPECT_TRUE(lost.isEmpty()) << lost.size() << " words lost: " << lost.join(' ').toStdString();
  EXPECT_EQ(printed.size(), words.size());
}
