// The printed "My Database Details" sheet: its layout on pages of several
// widths, long and multi-line texts, and the Print button of the staff
// database window, which always prints the New Staff card.
//
// The recording page measures every character 0.6 of the font size wide and
// a line 7/6 of the size high: Times 18 lines are 21, Times 14 lines 16.33
// and Times 12 lines 14; "Medical Conditions:" is 136.8 wide in Times 12.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "model/Globals.h"
#include "platform/PageSetup.h"
#include "staffdb/StaffDBWnd.h"
#include "staffdb/StaffDetailsPage.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/PdfText.h"
#include "support/widgets/FakeModalRunner.h"
#include "support/widgets/StrayWindows.h"

namespace {

using testing_support::Drawn;
using testing_support::FakePrintService;
using testing_support::RecordedJob;
using testing_support::RecordedPage;
using testing_support::RecordingSurface;

const QStringList kLabels = {"Name:",        "Address:", "D.O.B.",       "Position:",      "Medicare#:",
                             "Next of Kin:", "Phone:",   "Days Absent:", "Holiday Leave:", "Medical Conditions:"};
const QString kTitle = QStringLiteral("My Database Details");
const QString kIntro = QStringLiteral("Following is a copy of your database details.");

const StaffRecordTexts kSam = {"Sam Taylor", "4 Elm St Charlestown", "3/4/2009", "Trainee",  "123456789",
                               "Jo Taylor",  "5555-1234",            "1",        "14",       "Hay fever"};

platform::PageFont Font(double size, bool bold = false, bool italic = false, bool underline = false) {
  platform::PageFont f{QStringLiteral("Times"), size, bold};
  f.italic = italic;
  f.underline = underline;
  return f;
}

RecordedPage Print(double width, double height, const StaffRecordTexts& texts) {
  RecordedJob job;
  RecordingSurface page(job, width, height, {});
  DrawStaffDetailsPage(page, texts);
  EXPECT_EQ(job.size(), 1u) << "one page";
  return job.front();
}

const Drawn* Find(const RecordedPage& page, const QString& text) {
  for (const Drawn& d : page)
    if (d.kind == Drawn::Text && d.text == text) return &d;
  return nullptr;
}

// Title, introduction and the rows on two widths of page: the title and a
// short introduction centred, the rows in a 500 block centred between
// margins of 10 (its left edge used as it comes, below 0 on a narrow page),
// and the introduction wrapped from 30 when it is wider than the page less
// 60, which moves the rows down by its second line.
TEST(StaffDetailsPage, TitleIntroductionAndRowsStandWhereThePageWidthPutsThem) {
  struct Case {
    double width;
    double titleX;
    std::vector<std::pair<QString, double>> intro;  // lines and their x
    double firstRow, labelX, textX;
  };
  const double introBaseline = 60 + (14 * 7.0 / 6.0) / 2;
  const Case cases[] = {
      // 45 characters of 8.4: 378 wide, centred.
      {540, 167, {{kIntro, 81}}, 110, 20, 164},
      // 378 is exactly 438 - 60: still centred, on one line.
      {438, 116, {{kIntro, 30}}, 110, -31, 113},
      // A hair narrower: wrapped at 377 from 30, on two lines.
      {437.9, 116, {{"Following is a copy of your database", 30}, {"details.", 30}}, 126, -31, 113},
      {400, 97, {{"Following is a copy of your database", 30}, {"details.", 30}}, 126, -50, 94},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const RecordedPage page = Print(c.width, 700, kSam);
    ASSERT_EQ(page.size(), 1 + c.intro.size() + 20);

    EXPECT_EQ(page[0].text, kTitle);
    EXPECT_EQ(page[0].font, Font(18, true, false, true));
    EXPECT_DOUBLE_EQ(page[0].x, c.titleX);
    EXPECT_DOUBLE_EQ(page[0].y, 43);

    for (std::size_t i = 0; i < c.intro.size(); ++i) {
      const Drawn& line = page.at(1 + i);
      EXPECT_EQ(line.text, c.intro[i].first);
      EXPECT_EQ(line.font, Font(14, false, true));
      EXPECT_DOUBLE_EQ(line.x, c.intro[i].second);
      EXPECT_DOUBLE_EQ(line.y, introBaseline + 14 * 7.0 / 6.0 * static_cast<double>(i));
    }

    // Each label, then its text on the same baseline; rows 19 apart.
    for (int row = 0; row < 10; ++row) {
      const Drawn& label = page.at(1 + c.intro.size() + 2 * row);
      const Drawn& text = page.at(1 + c.intro.size() + 2 * row + 1);
      EXPECT_EQ(label.text, kLabels[row]);
      EXPECT_EQ(text.text, kSam.at(row));
      EXPECT_EQ(label.font, Font(12));
      EXPECT_EQ(text.font, Font(12));
      EXPECT_DOUBLE_EQ(label.x, c.labelX);
      EXPECT_DOUBLE_EQ(text.x, c.textX);
      EXPECT_DOUBLE_EQ(label.y, c.firstRow + 19 * row);
      EXPECT_DOUBLE_EQ(text.y, label.y);
    }
  }
}

TEST(StaffDetailsPage, EmptyFieldsPrintTheLabelsAlone) {
  const RecordedPage page = Print(540, 700, {});
  QStringList expected{kTitle, kIntro};
  expected << kLabels;
  EXPECT_EQ(testing_support::textsOf(page), expected);
}

// A text keeps its own line breaks and wraps at the right edge of the 500
// block (356 from the text column on a 540 page, 49 characters); the rows
// below move down by its extra lines. Spaces are printed as typed.
TEST(StaffDetailsPage, LongAndMultiLineTextsPushTheLaterRowsDown) {
  StaffRecordTexts texts;
  texts[0] = QStringLiteral("  Sam  ");
  texts[1] = QStringLiteral("Flat 2\n4 Elm St");
  texts[9] = QStringLiteral("Asthma and hay fever in spring, reading glasses, a broken left wrist in "
                            "2023 that still aches in cold weather");
  const RecordedPage page = Print(540, 700, texts);
  const struct { const char* text; double x, y; } expected[] = {
      {"Name:", 20, 110},
      {"  Sam  ", 164, 110},
      {"Address:", 20, 129},
      {"Flat 2", 164, 129},
      {"4 Elm St", 164, 143},
      {"D.O.B.", 20, 162},  // 129 + 2 x 14 + 5
      {"Medical Conditions:", 20, 295},  // 162 + 7 x 19
      {"Asthma and hay fever in spring, reading glasses,", 164, 295},
      {"a broken left wrist in 2023 that still aches in", 164, 309},
      {"cold weather", 164, 323},
  };
  for (const auto& e : expected) {
    const Drawn* d = Find(page, QString::fromLatin1(e.text));
    ASSERT_TRUE(d) << e.text;
    EXPECT_DOUBLE_EQ(d->x, e.x) << e.text;
    EXPECT_DOUBLE_EQ(d->y, e.y) << e.text;
  }
  for (const Drawn& d : page) EXPECT_LE(d.x + d.text.size() * d.font.size * 0.6, 520.0 + 1e-9) << d.text.toStdString();
}

// A text too long for the page is cut at its bottom, and so are the rows
// that no longer fit: the sheet stays one page.
TEST(StaffDetailsPage, WhatPassesTheBottomIsLeftOut) {
  StaffRecordTexts texts = kSam;
  texts[2] = QString(200'000, u'x');  // pasted by mistake
  const RecordedPage page = Print(540, 300, texts);
  for (const Drawn& d : page) EXPECT_LE(d.y, 300.0) << d.text.toStdString();
  EXPECT_TRUE(Find(page, QStringLiteral("D.O.B.")));
  EXPECT_FALSE(Find(page, QStringLiteral("Position:")));
  EXPECT_EQ(page.back().y, 288);  // 148 + 10 lines of 14, the last one that fits
}

// The Print button of the window, with the print dialogs answered as a test
// scripts them.
class StaffPrintTest : public ::testing::Test {
 protected:
  void SetUp() override { Globals::PageSetup.clear(); }
  void TearDown() override {
    testing_support::closeStrayWindows();
    Globals::PageSetup.clear();
  }

  StaffDBWnd* Open() {
    StaffDBWnd* w = StaffDBWnd::instance();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  static void Type(StaffDBWnd* w, int field, const QString& text) {
    w->TabPanel1()->setCurrentIndex((field - 1) / 10);
    QTest::keyClicks(w->EditField(field), text);
  }
  // Presses Print; true when the window closed.
  static bool PressPrint(StaffDBWnd* w) {
    QPointer<StaffDBWnd> window(w);
    QTest::mouseClick(w->PushButton2(), Qt::LeftButton);
    return !window || !window->isVisible();
  }

  testing_support::FakePrompts prompts;
  testing_support::FakeModalRunner runner;
  FakePrintService printing;
};

TEST_F(StaffPrintTest, PrintWhileACardShowsPrintsTheNewStaffTextsAndCloses) {
  printing.setupAnswers = {FakePrintService::printableArea(540, 700)};
  StaffDBWnd* w = Open();
  for (int k = 1; k <= 10; ++k)
    if (k != 9) Type(w, 40 + k, kSam.at(k - 1));
  Type(w, 49, QStringLiteral("14"));
  QTest::keyClick(w->EditField(49), Qt::Key_Return);
  QTest::keyClicks(w->EditField(49), QStringLiteral("7"));
  w->TabPanel1()->setCurrentIndex(0);
  ASSERT_TRUE(PressPrint(w));

  ASSERT_EQ(printing.jobs.size(), 1u);
  ASSERT_EQ(printing.jobs[0].size(), 1u);
  const RecordedPage& page = printing.jobs[0][0];
  QStringList expected{kTitle, kIntro};
  for (int row = 0; row < 10; ++row) expected << kLabels[row] << (row == 8 ? QStringLiteral("14") : kSam.at(row));
  expected.insert(expected.indexOf(QStringLiteral("14")) + 1, QStringLiteral("7"));
  EXPECT_EQ(testing_support::textsOf(page), expected);
  EXPECT_EQ(Find(page, QStringLiteral("Medical Conditions:"))->y, 110 + 19 * 9 + 14);
  EXPECT_FALSE(Find(page, QStringLiteral("Dirura Ravaz")));
  EXPECT_TRUE(prompts.shown.empty());
}

// The first print of a run asks for the page set-up; once one is confirmed
// later prints go straight to the print dialog. A cancelled print dialog
// prints nothing and leaves the window open as it was, and Print can be
// tried again.
TEST_F(StaffPrintTest, PageSetupOnceThenPrintDialogsAndACancelledPrintKeepsTheWindow) {
  const QPageLayout chosen = FakePrintService::printableArea(500, 650);
  printing.setupAnswers = {std::nullopt, chosen};
  printing.printAnswers = {false, false, true, true};

  StaffDBWnd* w = Open();
  Type(w, 41, QStringLiteral("Sam Taylor"));
  Type(w, 50, QStringLiteral("Nil"));
  w->TabPanel1()->setCurrentIndex(2);

  struct Step { bool closes; std::size_t setups, prints, jobs; const char* remembered; };
  const Step steps[] = {
      {false, 1, 1, 0, ""},    // set-up cancelled, print cancelled
      {false, 2, 2, 0, "yes"}, // set-up confirmed, print cancelled
      {true, 2, 3, 1, "yes"},  // no set-up: printed, closed
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(printing.printShownWith.size());
    EXPECT_EQ(PressPrint(w), s.closes);
    EXPECT_EQ(printing.setupShownWith.size(), s.setups);
    EXPECT_EQ(printing.printShownWith.size(), s.prints);
    EXPECT_EQ(printing.jobs.size(), s.jobs);
    EXPECT_EQ(Globals::PageSetup, *s.remembered ? platform::PageSetupText(chosen) : QString());
    if (!s.closes) {
      EXPECT_EQ(w->TabPanel1()->currentIndex(), 2);
      EXPECT_EQ(w->FieldText(41), QStringLiteral("Sam Taylor"));
      EXPECT_EQ(w->FieldText(50), QStringLiteral("Nil"));
    }
  }
  EXPECT_TRUE(printing.printShownWith.back().isEquivalentTo(chosen));
  EXPECT_TRUE(Find(printing.jobs[0][0], QStringLiteral("Sam Taylor")));
  EXPECT_TRUE(Find(printing.jobs[0][0], QStringLiteral("Nil")));

  // A new window, a new print: the remembered set-up, no set-up dialog.
  w = Open();
  EXPECT_EQ(w->FieldText(41), QString());
  EXPECT_TRUE(PressPrint(w));
  EXPECT_EQ(printing.setupShownWith.size(), 2u);
  EXPECT_EQ(printing.jobs.size(), 2u);
}

// A real print to PDF: the sheet's words, in its fonts.
TEST_F(StaffPrintTest, ARealPrintToPdfHoldsTheSheet) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  printing.pdfPath = dir.filePath(QStringLiteral("details.pdf"));
  printing.setupAnswers = {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                                       QPageLayout::Point)};
  StaffDBWnd* w = Open();
  for (int k = 1; k <= 10; ++k) Type(w, 40 + k, kSam.at(k - 1));
  ASSERT_TRUE(PressPrint(w));

  const QStringList pages = testing_support::pdfPages(printing.pdfPath);
  ASSERT_EQ(pages.size(), 1);
  QStringList lines{kTitle, kIntro};
  for (int row = 0; row < 10; ++row) lines << kLabels[row] + u' ' + kSam.at(row);
  EXPECT_EQ(pages[0], lines.join(u'\n') + u'\n');

  QProcess fonts;
  fonts.start(QStringLiteral("pdffonts"), {printing.pdfPath});
  ASSERT_TRUE(fonts.waitForFinished(60000));
  const QString used = QString::fromUtf8(fonts.readAllStandardOutput());
  EXPECT_TRUE(used.contains(QLatin1String("Bold"))) << used.toStdString();
  EXPECT_TRUE(used.contains(QLatin1String("Italic"))) << used.toStdString();
}

}  // namespace
