// The opening every print-out shares, and pages printed to PDF.

#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/PageSetup.h"
#include "platform/Printing.h"
#include "support/FakePrinting.h"
#include "support/PdfText.h"

namespace {

using testing_support::FakePrintService;

// Shared layouts in different units and orientations, so the tests can tell which one reached a
// dialog.
const QPageLayout kA4Landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12, 10, 12),
                               QPageLayout::Millimeter);
const QPageLayout kLegal(QPageSize(QPageSize::Legal), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                         QPageLayout::Point);

// One step of a run: a print-out or the page set-up command, and how the
// player answers the page set-up dialog should it come.
struct Step {
  enum { PrintOut, PageSetupCommand } what;
  // Each step queues this as the only setup answer.
  std::optional<QPageLayout> setupAnswer;  // nullopt cancels
  bool setupShown;                         // expected
  // Command steps leave this default-constructed; it is not checked for them.
  QPageLayout printedWith;                 // expected layout of the print dialog (print-outs only)
};

// One service and one remembered text run through all steps, so a choice made at one step carries
// to the next. Each step compares dialog counts before and after: a print-out must show exactly
// one print dialog and the command none. A setup dialog must appear only when the step expects it.
void play(const char* run, const std::vector<Step>& steps) {
  // beginPrintOut and runPageSetup are not handed this object, yet its counters change, so it is
  // what they use while it is in scope.
  FakePrintService printing;
  QString remembered;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps.at(i);
    // Failures name the run and the step, counting from 1.
    SCOPED_TRACE(std::string(run) + ", step " + std::to_string(i + 1));
    const std::size_t setupsBefore = printing.setupShownWith.size();
    const std::size_t printsBefore = printing.printShownWith.size();
    // Replacing the queue each step keeps an answer left unused at one step from being taken at a
    // later one.
    printing.setupAnswers = {s.setupAnswer};
    if (s.what == Step::PrintOut) {
      EXPECT_NE(platform::beginPrintOut(remembered), nullptr);
      ASSERT_EQ(printing.printShownWith.size(), printsBefore + 1);
      // isEquivalentTo compares page geometry rather than the exact fields, so a millimetre layout
      // can match. On failure the message prints the text of the layout actually shown.
      EXPECT_TRUE(printing.printShownWith.back().isEquivalentTo(s.printedWith))
          << platform::PageSetupText(printing.printShownWith.back()).toStdString();
    } else {
      platform::runPageSetup(remembered);
      EXPECT_EQ(printing.printShownWith.size(), printsBefore);
    }
    EXPECT_EQ(printing.setupShownWith.size(), setupsBefore + (s.setupShown ? 1 : 0));
    // Only a shown and confirmed setup is checked against the remembered text; a cancelled one
    // leaves it as it was.
    if (s.setupShown && s.setupAnswer) {
      EXPECT_EQ(remembered, platform::PageSetupText(*s.setupAnswer));
    }
  }
}

}  // namespace

// The setup dialog comes with every print-out until one is confirmed. After that only the command
// brings it back, while the print dialog comes every time. In the first run, steps 1 and 2 cancel
// and print with the printer's defaults, and step 3 confirms A4 landscape. Steps 4 and 5 then
// print with A4 landscape unasked, and the command's Legal replaces it for step 7.
TEST(PrintOpening, PageSetupComesUntilOneIsConfirmedAndThePrintDialogEveryTime) {
  const QPageLayout defaults = FakePrintService().defaults;
  const auto P = Step::PrintOut;
  const auto C = Step::PageSetupCommand;
  play("confirmed at a print-out", {
                                       {P, std::nullopt, true, defaults},  // cancelled: the printer's defaults
                                       {P, std::nullopt, true, defaults},  // and asked again
                                       {P, kA4Landscape, true, kA4Landscape},
                                       {P, std::nullopt, false, kA4Landscape},
                                       {P, std::nullopt, false, kA4Landscape},
                                       {C, kLegal, true, {}},  // the command still shows it, and replaces it
                                       {P, std::nullopt, false, kLegal},
                                   });
  // A cancelled command remembers nothing, so the next print-out still shows the setup dialog.
  play("confirmed by the command", {
                                       {C, std::nullopt, true, {}},  // cancelled: nothing remembered
                                       {P, std::nullopt, true, defaults},
                                       {C, kLegal, true, {}},
                                       {P, std::nullopt, false, kLegal},
                                   });
}

// The dialog opens on the layout read back from the remembered text.
TEST(PrintOpening, ThePageSetupCommandStartsFromTheRememberedChoice) {
  FakePrintService printing;
  QString remembered = platform::PageSetupText(kA4Landscape);
  platform::runPageSetup(remembered);  // cancelled
  ASSERT_EQ(printing.setupShownWith.size(), 1u);
  EXPECT_TRUE(printing.setupShownWith[0].isEquivalentTo(kA4Landscape));
  EXPECT_EQ(remembered, platform::PageSetupText(kA4Landscape));
}

// A confirmed setup is kept even when the print dialog that follows is cancelled. beginPrintOut
// then returns null and no job starts.
TEST(PrintOpening, ACancelledPrintDialogPrintsNothingAndKeepsTheConfirmedSetup) {
  FakePrintService printing;
  QString remembered;
  printing.setupAnswers = {kA4Landscape};
  printing.printAnswers = {false};
  EXPECT_EQ(platform::beginPrintOut(remembered), nullptr);
  EXPECT_TRUE(printing.jobs.empty());
  EXPECT_EQ(remembered, platform::PageSetupText(kA4Landscape));
}

// With no service, both calls do nothing and the remembered text stays empty.
TEST(PrintOpening, WithoutAServiceNothingIsPrinted) {
  QString remembered;
  EXPECT_EQ(platform::beginPrintOut(remembered), nullptr);
  platform::runPageSetup(remembered);
  EXPECT_EQ(remembered, QString());
}

// Coordinates are points from the printable area's top-left. The A4 sheet's 595 × 842 less margins
// 36+36 and 72+36 leaves 523 × 734, and a word drawn at (100, 200) lands at x 136, baseline 272 on
// the sheet.
TEST(PdfSurface, DrawsInPointsFromTheTopLeftOfThePrintableArea) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is needed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("page.pdf");
  // A4 is 595 x 842 points; margins of 36 and 72 leave 523 x 734.
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 72, 36, 36),
                       QPageLayout::Point);
  {
    std::unique_ptr<platform::PainterSurface> page = platform::makePdfSurface(path, a4);
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->width(), 523, 0.01);
    EXPECT_NEAR(page->height(), 734, 0.01);

    platform::PageFont courier{QStringLiteral("Courier"), 12};
    page->setFont(courier);
    // Courier's every character is 0.6 of its size wide.
    EXPECT_NEAR(page->stringWidth(QStringLiteral("Ledger")), 6 * 7.2, 0.05);
    // A 12-point line should be taller than 12 points but under 16.
    const double courierLine = page->lineHeight();
    EXPECT_GT(courierLine, 12.0);
    EXPECT_LT(courierLine, 16.0);
    page->drawString(QStringLiteral("Ledger"), 100, 200);

    // The third field is bold, as the font check at the end shows.
    platform::PageFont times{QStringLiteral("Times"), 24, true};
    page->setFont(times);
    // A loose bound: a 24-point line must exceed 0.8 of twice the 12-point line, since the two
    // families' line heights differ.
    EXPECT_GT(page->lineHeight(), 2 * courierLine * 0.8);
    // The width must come from Times' own measures, not Courier's fixed width scaled up.
    EXPECT_NE(page->stringWidth(QStringLiteral("Ledger")), 6 * 14.4);
    page->drawString(QStringLiteral("Invoice"), 0, 400);
    page->drawLine(0, 500, page->width(), 500);
    page->drawRect(10, 520, 100, 50);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    page->drawPicture(picture, 200, 520);
    page->drawPicture(QImage(), 0, 0);  // draws nothing

    page->nextPage();
    page->setFont(courier);
    page->drawString(QStringLiteral("Receipt"), 0, 14);
  }
  // Each page's text, one word per line, with the line, rectangle and picture adding no text.
  EXPECT_EQ(testing_support::pdfPages(path), QStringList({"Ledger\nInvoice\n", "Receipt\n"}));

  const std::vector<testing_support::PdfWord> words = testing_support::pdfWords(path);
  ASSERT_EQ(words.size(), 3u);
  const struct {
    int page;
    double left, baseline;
  } expected[] = {{0, 36 + 100, 72 + 200}, {0, 36, 72 + 400}, {1, 36, 72 + 14}};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto& w = words.at(i);
    const auto& e = expected[i];
    EXPECT_EQ(w.page, e.page) << w.text.toStdString();
    EXPECT_NEAR(w.xMin, e.left, 1.5) << w.text.toStdString();
    // The baseline must fall inside the word's box, showing that y places the baseline and not the
    // top of the text.
    EXPECT_LT(w.yMin, e.baseline) << w.text.toStdString();
    EXPECT_GT(w.yMax, e.baseline) << w.text.toStdString();
  }
  // The width on paper agrees with stringWidth's 43.2.
  EXPECT_NEAR(words[0].xMax - words[0].xMin, 6 * 7.2, 0.5);
  // "Courier" and "Times" bold went on paper in their Liberation families.
  EXPECT_EQ(testing_support::pdfFonts(path), QStringList({"LiberationMono", "LiberationSerif-Bold"}));
}

// An output path in a folder that does not exist yields null rather than a surface.
TEST(PdfSurface, AFileThatCannotBeWrittenGivesNoSurface) {
  EXPECT_EQ(platform::makePdfSurface(QStringLiteral("/nonexistent folder/page.pdf"),
                                     FakePrintService::printableArea(500, 700)),
            nullptr);
}
