// The auditor's report: its page as drawn on the recording page, the print
// dialogs it opens, and a real print to PDF.

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "endgame/AuditorsReport.h"
#include "endgame/EndOfGame.h"
#include "model/GameState.h"
#include "model/Globals.h"
#include "model/Resources.h"
#include "model/Services.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/PageSetup.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/PdfText.h"

namespace {

using testing_support::Drawn;
using testing_support::FakePrintService;
using testing_support::RecordedPage;

// A fixed day is passed to DrawAuditorsReport so the printed date is known in advance. The drawing
// tests never read the real clock.
const QDate kDay(2026, 6, 30);

// The company of the worked example: capital 45000 with a loan of 5000,
// fourth place, the six staff it started with, morale "Okay", all 52 weeks.
void finishedCompany() {
  using namespace GameState;
  // Both resets come first so no value set by an earlier test leaks into the report. The
  // assignments after them override only what the report shows.
  ResetToLaunchValues();
  Globals::ResetToLaunchValues();
  // Currency code 1 gives the pound sign seen in "Company Worth: £".
  Globals::ccurrency = 1;
  // The worth on the page is capital less loan: 45000 - 5000 = 40000, printed "40,000".
  CurrentCapital = 45000;
  LoanBalance = 5000;
  CurrentWeek = 52;
  CurrentCompanyPosition = 4;
  // The three staff levels add up to 3 + 2 + 1 = 6, the "Final Staff Level" row.
  ApprenticeStaffLevel = 3;
  ProductionLineStaffLevel = 2;
  ManagerStaffLevel = 1;
  CurrentMoraleDescription = QStringLiteral("Okay");
}

// Each test starts from finishedCompany with the real end-of-game code installed, so
// Globals::PrintReport draws this report through the fake print service.
class AuditorsReport : public ::testing::Test {
 protected:
  void SetUp() override {
    finishedCompany();
    // Pictures come from the source tree's resources folder. Clearing the caches makes them load
    // from that folder afresh, not from a folder an earlier test set.
    Resources::SetFolder(QStringLiteral(MARLET_SOURCE_DIR "/resources"));
    Resources::ResetCaches();
    // Unless a test sets its own, print jobs get a 500 x 700 printable area, the same size draw()
    // uses, so printed and drawn pages match.
    printing.defaults = FakePrintService::printableArea(500, 700);
    // Installed so that Globals::PrintReport and Globals::MessagePrintCancel reach the real
    // end-of-game code.
    Globals::InstallEndOfGame(&EndOfGame::instance());
  }
  void TearDown() override {
    // Uninstalling and clearing the folder keeps this fixture's services and pictures out of the
    // tests that follow.
    Globals::InstallEndOfGame(nullptr);
    Resources::SetFolder(QString());
    Resources::ResetCaches();
  }
  // The page drawn for the company as it stands.
  RecordedPage draw(double width = 500, double height = 700) {
    testing_support::RecordedJob job;
    testing_support::RecordingSurface page(job, width, height, {});
    // The report is drawn straight onto the recording surface, dated kDay, with no print dialogs.
    // It fills one page, read back as job.at(0).
    DrawAuditorsReport(page, kDay);
    return job.at(0);
  }
  // Keeps the drawing order, so front() and back() are the first and last items of that kind.
  static std::vector<Drawn> ofKind(const RecordedPage& page, Drawn::Kind kind) {
    std::vector<Drawn> out;
    for (const Drawn& d : page)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
  // Returns the first exact match, or nullptr, so callers can ASSERT_NE before using the result.
  static const Drawn* text(const RecordedPage& page, const QString& t) {
    for (const Drawn& d : page)
      if (d.kind == Drawn::Text && d.text == t) return &d;
    return nullptr;
  }

  // These fakes record the boxes shown and the print jobs made, and the tests read prompts.shown
  // and printing.jobs back.
  testing_support::FakePrompts prompts;
  FakePrintService printing;
};

TEST_F(AuditorsReport, TheFinishedCompanysPage) {
  const RecordedPage page = draw();

  // The border first, with a pen of 2 and corners of arcs 20.
  ASSERT_FALSE(page.empty());
  // The rounded border is the first thing drawn. Its right edge sits 10 points inside the page
  // width (500 - 10 = 490), which the 400-point page further down confirms with 390.
  const Drawn& border = page.front();
  EXPECT_EQ(border.kind, Drawn::RoundRect);
  EXPECT_EQ(std::tuple(border.x, border.y, border.x2, border.y2), std::tuple(5.0, 10.0, 490.0, 682.0));
  EXPECT_EQ(std::tuple(border.arcWidth, border.arcHeight, border.pen), std::tuple(20.0, 20.0, 2.0));

  // Recording metrics: a character is 0.6 of the type size wide, a line 7/6
  // of it high. The title, 16 characters of 24 points, is centred on 90.
  const Drawn* title = text(page, "AUDITOR'S REPORT");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(std::tuple(title->x, title->y), std::tuple(134.0, 90.0));  // (500 - 230.4) / 2, cut
  EXPECT_TRUE(title->font.bold && title->font.underline && !title->font.italic);
  EXPECT_EQ(title->font.size, 24);
  // The date 10 points above the line below the title: 90 + 28 - 10.
  const QString date = QLocale().toString(kDay, QLocale::LongFormat);
  // This string holds only where the default locale writes long dates in US English.
  EXPECT_EQ(date, "Tuesday, June 30, 2026");
  const Drawn* dated = text(page, date);
  ASSERT_NE(dated, nullptr);
  EXPECT_EQ(dated->y, 108);

  // The smiling auditor, scaled into 250 x 220 under the title.
  const std::vector<Drawn> pictures = ofKind(page, Drawn::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  // cacheKey identifies the very image loaded from resources: the smiling auditor, for a company
  // that is not bankrupt.
  EXPECT_EQ(pictures[0].picture, Resources::AuditorGirl().cacheKey());
  // For a picture, the second pair holds width and height, not a far corner.
  EXPECT_EQ(std::tuple(pictures[0].x, pictures[0].y, pictures[0].x2, pictures[0].y2),
            std::tuple(270.0, 138.0, 250.0, 220.0));

  // The rows: labels in bold italic, values plain just after them, a line of
  // 21 points and 12 more between rows.
  const struct {
    const char* label;
    const char* value;
    double y;
  } rows[] = {
      {"Game Status: ", "Finished", 149},       {"Weeks survived: ", "52/52", 182},
      {"Company Worth: £", "40,000", 215},      {"Company Position: ", "4th", 248},
      {"Final Staff Level: ", "6", 281},        {"Final Staff Morale: ", "Okay", 314},
  };
  // Type of 18 points is 10.8 points a character. For "Game Status: " (13 characters): 13 × 10.8 +
  // 3 = 143.4, cut to 143, plus the 40 margin puts the value at x 183. Rows step 21 + 12 = 33
  // points: 149, 182, 215 and so on.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    const Drawn* label = text(page, QString::fromUtf8(r.label));
    const Drawn* value = text(page, QString::fromUtf8(r.value));
    ASSERT_TRUE(label && value);
    EXPECT_EQ(std::tuple(label->x, label->y), std::tuple(40.0, r.y));
    EXPECT_TRUE(label->font.bold && label->font.italic);
    EXPECT_EQ(value->x, platform::truncToInteger(QString::fromUtf8(r.label).size() * 10.8 + 3) + 40);
    EXPECT_EQ(value->y, r.y);
    EXPECT_FALSE(value->font.bold || value->font.italic);
  }
  // The rating after the label without the extra 3 points, then the comment.
  const Drawn* rating = text(page, "3 Stars *** ");
  ASSERT_NE(rating, nullptr);
  // 40 is the margin. "Audit Rating: " has 14 characters: 14 × 10.8 = 151.2, cut to 151, with no 3
  // added. The row sits one 33-point step below the morale row, at 347.
  EXPECT_EQ(std::tuple(rating->x, rating->y), std::tuple(40.0 + 151.0, 347.0));  // 14 characters of 10.8
  // Drawing the page also sets Globals::finalrating as a side effect, to 11 for this company.
  EXPECT_EQ(Globals::finalrating, 11);
  const Drawn* comments = text(page, "Auditor Comments: ");
  ASSERT_NE(comments, nullptr);
  // 380 = 347 + 33, one row step below the rating.
  EXPECT_EQ(comments->y, 380);

  // Ruled lines every 30 points from the last text down to the foot.
  const std::vector<Drawn> lines = ofKind(page, Drawn::Line);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_GT(lines.front().y, text(page, "Write your Company Evaluation and Comments below: ")->y);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each line is horizontal (y2 equals y) and runs from x 60 to 440, 60 points in from either
    // side of the 500-point page.
    EXPECT_EQ(std::tuple(lines[i].x, lines[i].x2, lines[i].y2), std::tuple(60.0, 440.0, lines[i].y));
    EXPECT_EQ(lines[i].y, lines.front().y + 30.0 * double(i));
    EXPECT_EQ(lines[i].pen, 1);
  }
  // Lines are added while they stay above the 30-point foot margin: the last one is at or above
  // 670, and one more would pass it.
  EXPECT_LE(lines.back().y, 700 - 30);
  EXPECT_GT(lines.back().y + 30, 700 - 30);
}

TEST_F(AuditorsReport, StatusPictureAndRatingByCapital) {
  const struct {
    qint64 capital;
    const char* status;
    bool stern;
    const char* rating;
  } cases[] = {
      {-1, "Bankrupt!", true, "1 Star * "},
      {0, "Finished", false, "1 Star * "},  // nothing left: finished, but one star whatever the points
      {1, "Finished", false, "3 Stars *** "},  // 1 + 5 + 1 + 5 points
  };
  // Each pass changes only the capital. Position 1 and "Very High" morale are set again on every
  // pass, so the status, picture and rating depend on the capital alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capital);
    GameState::CurrentCapital = c.capital;
    GameState::CurrentCompanyPosition = 1;  // no points for it below 1
    GameState::CurrentMoraleDescription = QStringLiteral("Very High");
    const RecordedPage page = draw();
    EXPECT_NE(text(page, c.status), nullptr);
    EXPECT_NE(text(page, c.rating), nullptr);
    const std::vector<Drawn> pictures = ofKind(page, Drawn::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // A negative capital gives the stern auditor and "Bankrupt!", while zero and above give the
    // smiling one.
    EXPECT_EQ(pictures[0].picture, (c.stern ? Resources::Auditor() : Resources::AuditorGirl()).cacheKey());
  }
}

TEST_F(AuditorsReport, PositionAndWorthAsPrinted) {
  const struct {
    qint64 position;
    const char* text;
  } positions[] = {{1, "1st"}, {2, "2nd"}, {3, "3th"}, {7, "7th"}};
  // Positions go through PositionText directly, with no drawing.
  for (const auto& p : positions) EXPECT_EQ(PositionText(p.position), p.text);

  GameState::CurrentCapital = 1200;
  GameState::LoanBalance = 1234567;
  Globals::ccurrency = 0;
  const RecordedPage page = draw();
  EXPECT_NE(text(page, "Company Worth: $"), nullptr);
  // The worth can be negative: 1200 - 1234567 = -1233367, grouped with commas and preceded by "$"
  // for currency code 0.
  EXPECT_NE(text(page, "-1,233,367"), nullptr);
}

TEST_F(AuditorsReport, IntroductionCentredWhereItFitsElseWrapped) {
  // 138 characters of 14 points: 1159.2 points on one line.
  const RecordedPage wide = draw(1300, 900);
  const Drawn* centred = text(wide, QStringLiteral("Your performance has been audited by independant "
                                                              "Accountants. Following is a summary of their findings, "
                                                              "a rating and some recommendations."));
  ASSERT_NE(centred, nullptr);
  EXPECT_EQ(std::tuple(centred->x, centred->y), std::tuple(70.0, 30.0));  // (1300 - 1159.2) / 2, cut
  EXPECT_TRUE(centred->font.italic);

  // At 14 × 0.6 = 8.4 points a character, 440 points hold 52 characters (440 / 8.4 ≈ 52.4), so the
  // introduction breaks between words into three lines.
  const RecordedPage narrow = draw(500, 700);
  // Wrapped at 440 points, 52 characters: three lines from (30, 30).
  const QStringList intro = {"Your performance has been audited by independant",
                             "Accountants. Following is a summary of their", "findings, a rating and some recommendations."};
  for (qsizetype i = 0; i < intro.size(); ++i) {
    const Drawn* line = text(narrow, intro[i]);
    ASSERT_NE(line, nullptr) << i;
    EXPECT_EQ(line->x, 30);
    // The line height 14 × 7 / 6 ≈ 16.33 is not a whole number, hence EXPECT_NEAR.
    EXPECT_NEAR(line->y, 30.0 + double(i) * 14 * 7 / 6, 1e-9);
  }
}

TEST_F(AuditorsReport, AShortPageStillGetsOneRuledLine) {
  // On a 300-point page the text already reaches past 270, yet one ruled line is still drawn,
  // below the foot margin.
  const std::vector<Drawn> lines = ofKind(draw(500, 300), Drawn::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_GT(lines[0].y, 300 - 30);
}

TEST_F(AuditorsReport, MissingPicturesLeaveTheirPlaceEmpty) {
  // A folder that does not exist leaves both auditor pictures unloaded. The report still prints
  // with no picture and no box shown to the player.
  Resources::SetFolder(QStringLiteral("/nonexistent"));
  Resources::ResetCaches();
  GameState::CurrentCapital = -1;
  Globals::PrintReport();
  ASSERT_EQ(printing.jobs.size(), 1u);
  EXPECT_TRUE(ofKind(printing.jobs[0].at(0), Drawn::Picture).empty());
  EXPECT_NE(text(printing.jobs[0].at(0), "Bankrupt!"), nullptr);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(AuditorsReport, PageSetupOnlyAtTheFirstPrintAndACancelledPrintLeavesAllAlone) {
  const QPageLayout chosen = FakePrintService::printableArea(400, 600);
  // The set-up dialog answers with a 400 x 600 area. The first print uses that area and also saves
  // it, as text, in Globals::PageSetup.
  printing.setupAnswers = {chosen};
  Globals::PrintReport();
  ASSERT_EQ(printing.jobs.size(), 1u);
  EXPECT_EQ(printing.setupShownWith.size(), 1u);
  EXPECT_EQ(Globals::PageSetup, platform::PageSetupText(chosen));
  EXPECT_EQ(printing.jobs[0].size(), 1u);  // one page
  EXPECT_EQ(printing.jobs[0][0].front().x2, 390);  // on the chosen page

  // The same company printed again: the same page, no set-up dialog.
  Globals::finalrating = 0;
  Globals::PrintReport();
  ASSERT_EQ(printing.jobs.size(), 2u);
  EXPECT_EQ(printing.setupShownWith.size(), 1u);
  EXPECT_EQ(printing.printShownWith.size(), 2u);
  // The saved set-up draws an identical page, with only the print dialog shown this time.
  EXPECT_EQ(printing.jobs[1], printing.jobs[0]);
  EXPECT_EQ(Globals::finalrating, 11);

  // A cancelled print dialog prints nothing and makes no assessment.
  Globals::finalrating = 77;
  printing.printAnswers = {false};
  Globals::PrintReport();
  EXPECT_EQ(printing.jobs.size(), 2u);
  EXPECT_EQ(Globals::finalrating, 77);
}

TEST_F(AuditorsReport, APrintIsDatedByTheGamesClock) {
  // The clock is fixed at 9:00 on kDay and cleared right after printing, so later tests read the
  // real time.
  platform::setClock([] { return QDateTime(kDay, QTime(9, 0)); });
  Globals::PrintReport();
  platform::setClock({});
  ASSERT_EQ(printing.jobs.size(), 1u);
  EXPECT_NE(text(printing.jobs[0].at(0), QLocale().toString(kDay, QLocale::LongFormat)), nullptr);
}

TEST_F(AuditorsReport, TheBankruptcyBoxPrintsOnlyOnPrintReport) {
  // Cancel comes first, then Print Report. Both show the bankruptcy box, but only the second makes
  // a print job.
  for (const platform::Choice answer : {platform::Choice::Cancel, platform::Choice::Action}) {
    prompts.answers = {answer};
    Globals::MessagePrintCancel(QStringLiteral("You Are Now Bankrupt!!!"), QStringLiteral("Why."), QString());
  }
  EXPECT_EQ(prompts.messages(), QStringList({"You Are Now Bankrupt!!!", "You Are Now Bankrupt!!!"}));
  EXPECT_EQ(printing.jobs.size(), 1u);
}

TEST_F(AuditorsReport, ARealPrintToPdf) {
  // The check reads the PDF's text through pdftotext, so the test stops here when that tool is not
  // on the path.
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  printing.pdfPath = dir.filePath(QStringLiteral("report.pdf"));
  // An A4 page with 18-point margins, measured in points.
  printing.defaults = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                  QPageLayout::Point);
  Globals::PrintReport();
  const QStringList pages = testing_support::pdfPages(printing.pdfPath);
  ASSERT_EQ(pages.size(), 1);
  for (const char* expected : {"AUDITOR'S REPORT", "Game Status: Finished", "Company Worth: £40,000",
                               "Company Position: 4th", "Audit Rating: 3 Stars ***", "Auditor Comments:",
                               "Performance rating 3 Stars ***.", "Write your Company Evaluation and Comments below:"})
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(expected))) << expected << "\n" << pages[0].toStdString();
  // Its "Times" in the four styles the report uses, and nothing else.
  QStringList fonts = testing_support::pdfFonts(printing.pdfPath);
  // Sorted so the comparison does not depend on the order in which the fonts appear in the PDF.
  fonts.sort();
  EXPECT_EQ(fonts, QStringList({"LiberationSerif", "LiberationSerif-Bold", "LiberationSerif-BoldItalic",
                                "LiberationSerif-Italic"}));
}

}  // namespace
