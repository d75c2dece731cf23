// Text wrapped at a width on a printed page: where lines break, how high the
// text stands, and that nothing is drawn below the page. The recording page
// measures every character 7.2 wide and a line 14 high in a 12-point font.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/PageSurface.h"
#include "support/FakePrinting.h"
#include "support/PdfText.h"

namespace {

using testing_support::RecordedJob;
using testing_support::RecordingSurface;

TEST(WrappedText, BreaksAtLineEndsThenBetweenWordsThenBetweenCharacters) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units, 14.4 wide
  struct Case {
    const char* why;
    QString text;
    double width;
    QStringList lines;
  };
  const Case cases[] = {
      {"empty", "", 100, {""}},
      {"fits exactly", "one two", 7 * 7.2, {"one two"}},
      {"a hair too narrow", "one two three", 7 * 7.2 - 0.01, {"one", "two", "three"}},
      {"words fill the line", "one two three", 7 * 7.2, {"one two", "three"}},
      {"spaces at a break go", "word    next", 4 * 7.2, {"word", "next"}},
      {"spaces elsewhere stay", "  Sam  Lee  ", 100 * 7.2, {"  Sam  Lee  "}},
      {"leading spaces before a long word", "   abcdef", 4 * 7.2, {"   a", "bcde", "f"}},
      {"a word wider than the line", "abcdefghij", 4 * 7.2, {"abcd", "efgh", "ij"}},
      {"line ends kept", "Flat 2\n4 Elm St", 100, {"Flat 2", "4 Elm St"}},
      {"every kind of line end", "a\r\nb\rc\xE2\x80\xA8" "d", 100, {"a", "b", "c", "d"}},
      {"empty lines kept", "a\n\nb\n", 100, {"a", "", "b", ""}},
      {"no pair of UTF-16 units split", smile + smile, 7.2, {smile, smile}},
      {"no room at all", "abc", -5, {"a", "b", "c"}},
  };
  RecordedJob job;
  RecordingSurface page(job, 500, 700, {});
  page.setFont({QStringLiteral("Times"), 12});
  for (const Case& c : cases) {
    EXPECT_EQ(page.wrappedLines(c.text, c.width), c.lines) << c.why;
    EXPECT_DOUBLE_EQ(page.wrappedHeight(c.text, c.width), 14.0 * static_cast<double>(c.lines.size())) << c.why;
  }
  EXPECT_EQ(page.wrappedLines(QStringLiteral("a b c d e"), 7.2, 2), QStringList({"a", "b"}));
}

TEST(WrappedText, DrawsLineUnderLineAndNothingBelowThePage) {
  RecordedJob job;
  RecordingSurface page(job, 200, 100, {});
  page.setFont({QStringLiteral("Times"), 12});
  page.drawWrapped(QStringLiteral("alpha beta\n\ngamma delta"), 10, 58, 9 * 7.2);
  ASSERT_EQ(job.size(), 1u);
  // Baselines 58, 72, (86: the empty line draws nothing), 100; 114 is below the page.
  const struct { const char* text; double y; } expected[] = {{"alpha", 58}, {"beta", 72}, {"gamma", 100}};
  ASSERT_EQ(job[0].size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(job[0][i].text, QString::fromLatin1(expected[i].text));
    EXPECT_DOUBLE_EQ(job[0][i].x, 10);
    EXPECT_DOUBLE_EQ(job[0][i].y, expected[i].y);
  }

  // A text far longer than any page is cut at the bottom, and quickly.
  job.clear();
  job.emplace_back();
  page.drawWrapped(QString(2'000'000, u'x'), 0, 20, 200);
  EXPECT_EQ(job[0].size(), 6u);  // baselines 20 to 90
  page.drawWrapped(QStringLiteral("below"), 0, 101, 200);
  EXPECT_EQ(job[0].size(), 6u);
}

// On a real page the lines break by the font's own measures, and italic and
// underlined text come out in those styles.
TEST(WrappedText, APdfPageBreaksByItsFontAndKeepsTheStyles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("wrapped.pdf"));
  const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog and runs far away.");
  QStringList lines;
  {
    auto page = platform::makePdfSurface(path, testing_support::FakePrintService::printableArea(400, 300));
    ASSERT_NE(page, nullptr);
    platform::PageFont font{QStringLiteral("Times"), 14};
    font.italic = true;
    font.underline = true;
    page->setFont(font);
    lines = page->wrappedLines(text, 150);
    ASSERT_GT(lines.size(), 2);
    for (const QString& line : lines) EXPECT_LE(page->stringWidth(line), 150) << line.toStdString();
    page->drawWrapped(text, 20, 40, 150);
  }
  EXPECT_EQ(testing_support::pdfPages(path), QStringList{lines.join(u'\n') + u'\n'});
  QProcess fonts;
  fonts.start(QStringLiteral("pdffonts"), {path});
  ASSERT_TRUE(fonts.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains(QLatin1String("Italic")));
}

}  // namespace
