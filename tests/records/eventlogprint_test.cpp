// The business log on paper, on a recording page with fixed metrics.

#include <gtest/gtest.h>

#include <QStringList>

#include "records/EventLogPrint.h"
#include "support/FakePrinting.h"

namespace {

using testing_support::Drawn;
using testing_support::FixedMetrics;
using testing_support::RecordedJob;
using testing_support::RecordingSurface;

// Records one print run: a RecordingSurface of the given size and metrics writes into a fresh
// RecordedJob, PrintBusinessLog draws the text on it, and the job comes back as its list of pages,
// each a list of drawn items.
RecordedJob print(const QString& text, double width, double height, const FixedMetrics& metrics = {}) {
  RecordedJob job;
  RecordingSurface page(job, width, height, metrics);
  PrintBusinessLog(page, text);
  return job;
}

QString numberedLines(int count) {
  QString text;
  for (int i = 1; i <= count; ++i) text += QStringLiteral("line %1\n").arg(i);
  return text;
}

}  // namespace

TEST(BusinessLogPrint, LinesBreakAtLineEndsAndAtTheLastSpaceThatFits) {
  // Every character 10 points wide: a page 100 wide holds 10.
  FixedMetrics tens;
  // A factor of 10/12 per point of font size, at the Courier 12 the loop expects, gives 12 × 10/12
  // = 10 points a character, so the 100-point page below holds exactly ten.
  tens.charWidthPerPoint = 10.0 / 12.0;
  // Each row names its case, which every assertion prints on failure, and lists the texts expected
  // on the page from top to bottom; in the run-of-spaces row "aaaa   bbbbbbbb" is cut at its last
  // space, which leaves "aaaa" with two trailing spaces.
  const struct {
    const char* why;
    QString text;
    QStringList lines;
  } rows[] = {
      {"a line exactly as wide as the page stays whole", "aaaa bbbbb", {"aaaa bbbbb"}},
      {"one more character moves its last word", "aaaa bbbbbb", {"aaaa", "bbbbbb"}},
      {"a space right at the edge ends the line", "0123456789 abc", {"0123456789", "abc"}},
      {"a word wider than the page stands alone", "word 0123456789ABC more", {"word", "0123456789ABC", "more"}},
      {"two line ends give an empty line", "one\n\ntwo", {"one", "", "two"}},
      {"a final line end adds no line", "one\ntwo\n", {"one", "two"}},
      {"two final line ends add one empty line", "one\n\n", {"one", ""}},
      {"an entry's last word that does not fit is followed by the empty line",
       "Week 3\nHired two more apprentices\n\nWeek 4",
       {"Week 3", "Hired two", "more", "apprentices", "", "Week 4"}},
      {"of a run of spaces at a cut, all but the last stay above", "aaaa   bbbbbbbb", {"aaaa  ", "bbbbbbbb"}},
      {"tabs and hyphens are no places to break", "well-known\ttrade", {"well-known\ttrade"}},
      {"a line of spaces only", "   \nx", {"   ", "x"}},
  };
  // The 720-point height is far more than the six lines of the longest row need, so a second page
  // would be a fault; every item must also be in plain Courier 12 at the left edge.
  for (const auto& r : rows) {
    const RecordedJob job = print(r.text, 100, 720, tens);
    ASSERT_EQ(job.size(), 1u) << r.why;
    EXPECT_EQ(testing_support::textsOf(job[0]), r.lines) << r.why;
    for (const Drawn& d : job[0]) {
      EXPECT_EQ(d.font, (platform::PageFont{QStringLiteral("Courier"), 12, false})) << r.why;
      EXPECT_EQ(d.x, 0.0) << r.why;
    }
  }
}

TEST(BusinessLogPrint, PagesHoldAsManyLinesAsTheirHeightAndNoEmptyPageFollows) {
  // Courier 12 is 14 points high here: 720 / 14 gives 51 lines a page.
  const struct {
    // The number of numbered lines to print, then how many drawn lines each page of the job must
    // hold, page by page.
    int lines;
    std::vector<int> perPage;
  } rows[] = {
      {0, {0}},  // an empty text prints one empty page
      {1, {1}},
      {51, {51}},
      {52, {51, 1}},
      {102, {51, 51}},
      {103, {51, 51, 1}},
  };
  for (const auto& r : rows) {
    // At 500 points wide no "line N" text wraps, so each drawn item is exactly one input line.
    const RecordedJob job = print(numberedLines(r.lines), 500, 720);
    ASSERT_EQ(job.size(), r.perPage.size()) << r.lines;
    int n = 0;
    for (std::size_t p = 0; p < job.size(); ++p) {
      ASSERT_EQ(job[p].size(), static_cast<std::size_t>(r.perPage.at(p))) << r.lines << " page " << p;
      for (std::size_t j = 0; j < job[p].size(); ++j) {
        // n counts across pages, so the texts must run on unbroken from page to page; baselines
        // step by 14 from 14, the 51st at 714 fits 720, and a 52nd at 728 would not.
        EXPECT_EQ(job[p][j].text, QStringLiteral("line %1").arg(++n));
        EXPECT_DOUBLE_EQ(job[p][j].y, 14.0 * static_cast<double>(j + 1));
      }
    }
  }
  // The 52nd line opens page 2 at baseline 14.
  const RecordedJob job = print(numberedLines(52), 500, 720);
  EXPECT_EQ(job.at(1).at(0).text, "line 52");
  EXPECT_DOUBLE_EQ(job.at(1).at(0).y, 14.0);
}

// Zero, negative and NaN line heights all act as 1: three lines at baselines 1, 2 and 3 fit on
// 720. Height 1 on a 2.5 page fits two (3 > 2.5), giving {2, 1}. A 14-point line on a 10-point
// page fits none, yet each page still takes one.
TEST(BusinessLogPrint, ALineHeightOfNothingCountsAsOnePoint) {
  const struct {
    double lineHeight, pageHeight;
    std::vector<int> perPage;
    double firstBaseline;
  } rows[] = {
      {0.0, 720, {3}, 1.0},
      {-5.0, 720, {3}, 1.0},
      {std::nan(""), 720, {3}, 1.0},
      {1.0, 2.5, {2, 1}, 1.0},
      {14.0, 10, {1, 1, 1}, 14.0},  // a page lower than a line still takes one
  };
  for (const auto& r : rows) {
    FixedMetrics m;
    m.lineHeight = r.lineHeight;
    const RecordedJob job = print(numberedLines(3), 500, r.pageHeight, m);
    std::vector<int> perPage;
    // Counts the drawn items on each page so the whole split can be compared in one assertion.
    for (const auto& page : job) perPage.push_back(static_cast<int>(page.size()));
    EXPECT_EQ(perPage, r.perPage) << r.lineHeight << " " << r.pageHeight;
    EXPECT_DOUBLE_EQ(job.at(0).at(0).y, r.firstBaseline) << r.lineHeight;
  }
}
