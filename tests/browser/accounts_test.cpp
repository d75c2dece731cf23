// The accounts page: the sheet it shows of the company's weeks, its colours,
// its size on a school screen, and the file Save writes for a spreadsheet.

#include <optional>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include "browser/BrowserFixture.h"
#include "browser/accounts/AccountingWindow.h"
#include "browser/frame/HomeWindow.h"
#include "model/GameFiles.h"
#include "support/FakePrinting.h"
#include "support/FileTroubles.h"

namespace {

// A company at its start with the preference file's tax rate; the page a
// test made, shown or not, is closed after it.
class AccountsPage : public browser_tests::BrowserTest {
 protected:
  // A 10% rate makes the tax label "GST 10%" and sets the tax figures in the tests below.
  void SetUp() override {
    BrowserTest::SetUp();
    Globals::gstrate = 10.0f;
  }
  void TearDown() override {
    // existing() gives a pointer or null and is checked before use, so a test that never made the
    // page passes through.
    if (AccountingWindow* page = AccountingWindow::existing()) page->close();
    BrowserTest::TearDown();
  }
};

const QColor kGrey(0xDD, 0xDD, 0xDD);
const QColor kBlue(0x00, 0x00, 0xEE);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

QString cell(const QTableWidget* sheet, int row, int column) {
  const QTableWidgetItem* item = sheet->item(row, column);
  return item ? item->text() : QStringLiteral("<none>");
}
QColor textColour(const QTableWidget* sheet, int row, int column) {
  return sheet->item(row, column)->foreground().color();
}
// A cell with no background brush gives an invalid colour, which the cases below write as {}.
QColor background(const QTableWidget* sheet, int row, int column) {
  const QBrush brush = sheet->item(row, column)->background();
  return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// Column of week n (1 to 52).
constexpr int week(int n) { return n + 1; }

// "<unreadable>" stands for a file that could not be opened, so a missing file never matches an
// expected text.
QString contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<unreadable>");
}

}  // namespace

TEST_F(AccountsPage, HomeLinkOpensTheSheetOfANewGame) {
  HomeWindow* home = HomeWindow::instance();
  home->Show();
  PressAndRelease(home->StaticText5());
  AccountingWindow* page = AccountingWindow::existing();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(OpenPages(), QStringList{"Accounting"});
  EXPECT_TRUE(page->URLEditField()->text().endsWith("/accounting.html"));

  const QTableWidget* sheet = page->ListBox1();
  // 54 columns: the letter column, the label column, and weeks 1 to 52 at columns 2 to 53 through
  // week().
  ASSERT_EQ(sheet->rowCount(), 17);
  ASSERT_EQ(sheet->columnCount(), 54);
  EXPECT_FALSE(sheet->horizontalHeader()->isVisible());
  EXPECT_FALSE(sheet->verticalHeader()->isVisible());
  EXPECT_EQ(sheet->columnWidth(0), 20);
  EXPECT_EQ(sheet->columnWidth(1), 110);
  for (int n = 1; n <= 52; ++n) EXPECT_EQ(sheet->columnWidth(week(n)), 65);

  const QStringList labels = {"Week", "Income", "Stock Sales", "GST 10%", "Total", "", "Expenditure", "Hardware",
                              "Wages", "Advertising", "Rent", "Interest", "Misc", "Total", "", "Profit / Loss", ""};
  // Row 0 gets the space and rows 1 to 16 get A to P, matching the row headings.
  const QString letters = QStringLiteral(" ABCDEFGHIJKLMNOP");
  // In a new game the figure rows show "0"; the heading, blank and label-only rows show nothing in
  // the week columns.
  const QList<int> figureRows = {2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 15};
  for (int row = 0; row < 17; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(cell(sheet, row, 0), QString(letters.at(row)));
    EXPECT_EQ(cell(sheet, row, 1), labels.at(row));
    for (int n = 1; n <= 52; ++n) {
      const QString expected = row == 0 ? QString::number(n) : figureRows.contains(row) ? "0" : "";
      EXPECT_EQ(cell(sheet, row, week(n)), expected) << "week " << n;
      EXPECT_EQ(textColour(sheet, row, week(n)), kBlack);
    }
  }
}

TEST_F(AccountsPage, CellsTakeTheirAlignmentsColoursAndGreyBackgrounds) {
  // Week 1: sales of 1100 with the tax included give 1100 x 10 / 110 = 100 tax and 1000 net, and
  // rent of 1000 leaves a profit of 0. Week 2: 1234 gives 112 tax (1234 / 11 = 112.18, cut down)
  // and 1122 net, and wages of 2000 give -878.
  GameState::WeeklySales.at(0) = 1100;
  GameState::WeeklyRentCost.at(0) = 1000;  // a profit of exactly 0
  GameState::WeeklySales.at(1) = 1234;
  GameState::WeeklyWageCost.at(1) = 2000;  // a loss
  GameState::WeeklySales.at(2) = 123456;
  GameState::WeeklyInterestCost.at(2) = 12;
  const QTableWidget* sheet = AccountingWindow::instance()->ListBox1();

  struct Case { int row, column; const char* text; QColor colour; QColor ground; Qt::Alignment align; };
  const Case cases[] = {
      {0, 0, " ", kBlack, kGrey, Qt::AlignLeft},
      {0, 1, "Week", kBlack, kGrey, Qt::AlignHCenter},
      {0, week(1), "1", kBlack, kGrey, Qt::AlignHCenter},
      {0, week(52), "52", kBlack, kGrey, Qt::AlignHCenter},
      {15, 0, "O", kBlack, kGrey, Qt::AlignLeft},
      {1, 1, "Income", kBlue, {}, Qt::AlignLeft},
      {2, 1, "Stock Sales", kBlack, {}, Qt::AlignHCenter},
      {4, 1, "Total", kBlue, {}, Qt::AlignRight},
      {6, 1, "Expenditure", kRed, {}, Qt::AlignLeft},
      {13, 1, "Total", kRed, {}, Qt::AlignRight},
      {15, 1, "Profit / Loss", kBlack, {}, Qt::AlignRight},
      {2, week(1), "1100", kBlack, {}, Qt::AlignRight},
      {3, week(1), "100", kBlack, {}, Qt::AlignRight},
      {4, week(1), "1000", kBlack, {}, Qt::AlignRight},
      {15, week(1), "0", kBlack, {}, Qt::AlignRight},
      {3, week(2), "112", kBlack, {}, Qt::AlignRight},
      {4, week(2), "1122", kBlack, {}, Qt::AlignRight},
      {13, week(2), "2000", kBlack, {}, Qt::AlignRight},
      {15, week(2), "-878", kRed, {}, Qt::AlignRight},
      {2, week(3), "123456", kBlack, {}, Qt::AlignRight},
      {11, week(3), "12", kBlack, {}, Qt::AlignRight},
      {2, week(4), "0", kBlack, {}, Qt::AlignRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << ", " << c.column);
    EXPECT_EQ(cell(sheet, c.row, c.column), c.text);
    EXPECT_EQ(textColour(sheet, c.row, c.column), c.colour);
    EXPECT_EQ(background(sheet, c.row, c.column), c.ground);
    // Only the horizontal part of the alignment is compared, so whatever vertical flag the page
    // sets has no effect.
    EXPECT_EQ(sheet->item(c.row, c.column)->textAlignment() & Qt::AlignHorizontal_Mask, c.align);
  }
}

TEST_F(AccountsPage, TheTaxLabelAndTheTaxFollowTheRateWhenThePageIsMade) {
  GameState::WeeklySales.at(0) = 1125;
  struct Case { float rate; const char* label; const char* tax; const char* net; };
  // The tax is sales x rate / (100 + rate): at 12.5%, 1125 x 12.5 / 112.5 = 125, leaving 1000. At
  // -100% the divisor is 0, so no tax is taken and the net is the whole 1125.
  const Case cases[] = {
      {0.0f, "GST 0%", "0", "1125"},
      {12.5f, "GST 12.5%", "125", "1000"},
      {-100.0f, "GST -100%", "0", "1125"},  // no divisor: no tax
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Globals::gstrate = c.rate;
    AccountingWindow* page = AccountingWindow::instance();
    EXPECT_EQ(cell(page->ListBox1(), 3, 1), c.label);
    EXPECT_EQ(cell(page->ListBox1(), 3, week(1)), c.tax);
    EXPECT_EQ(cell(page->ListBox1(), 4, week(1)), c.net);
    // The rate is changed back while the page is open; the label keeps the old rate because it is
    // filled only when the page is made.
    Globals::gstrate = 10.0f;
    EXPECT_EQ(cell(page->ListBox1(), 3, 1), c.label);  // filled once, when made
    // The page is closed and the deferred delete delivered, so the next pass's instance() builds a
    // page with the new rate.
    page->close();
    Settle();
  }
}

TEST_F(AccountsPage, AllRowsShowAtTheLeastSizeAndWideningKeepsTheButtonsRight) {
  AccountingWindow* page = AccountingWindow::instance();
  page->Show();
  Settle();
  // The page keeps its least size of 550 x 400. The 52 columns of 65 need the horizontal scroll
  // bar, while all 17 rows fit without a vertical one.
  EXPECT_EQ(page->size(), QSize(550, 400));
  const QTableWidget* sheet = page->ListBox1();
  EXPECT_EQ(sheet->geometry(), QRect(30, 63, 520, 292));
  EXPECT_TRUE(sheet->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(sheet->verticalScrollBar()->isVisible());
  const QRect viewport = sheet->viewport()->rect();
  for (int row = 0; row < 17; ++row) {
    const QRect label = sheet->visualRect(sheet->model()->index(row, 1));
    EXPECT_TRUE(viewport.contains(label)) << row;
  }
  const QRect profit = sheet->visualRect(sheet->model()->index(15, 1));
  // The longest label fits its cell with 4 pixels to spare, and the font is at least 12 pixels
  // high and no higher than a row.
  EXPECT_LE(sheet->fontMetrics().horizontalAdvance("Profit / Loss"), profit.width() - 4);
  EXPECT_GE(sheet->fontMetrics().height(), 12);
  EXPECT_LE(sheet->fontMetrics().height(), profit.height());

  EXPECT_EQ(page->SaveBevelButton()->geometry(), QRect(398, 357, 60, 22));
  EXPECT_EQ(page->CloseBevelButton()->geometry(), QRect(470, 357, 60, 22));
  // Widening by 650 while asking for 600 high: the height stays 400, the sheet grows from 520 to
  // 1170 wide, and both buttons move 650 to the right (398 to 1048, 470 to 1120), keeping their
  // distance from the right edge.
  page->resize(1200, 600);
  Settle();
  EXPECT_EQ(page->size(), QSize(1200, 400));
  EXPECT_EQ(sheet->geometry(), QRect(30, 63, 1170, 292));
  EXPECT_EQ(page->SaveBevelButton()->geometry(), QRect(1048, 357, 60, 22));
  EXPECT_EQ(page->CloseBevelButton()->geometry(), QRect(1120, 357, 60, 22));
}

TEST_F(AccountsPage, SaveWritesTheSheetUnderTheChosenName) {
  GameState::WeeklySales.at(0) = 1100;
  GameState::WeeklyWageCost.at(0) = 2000;
  AccountingWindow* page = AccountingWindow::instance();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = QDir(folder.path()).filePath("Accounts.txt");

  // An empty name is how the fake dialog answers Cancel: nothing is written and no message is
  // shown.
  prompts.files = {QString()};  // Cancel
  QTest::mouseClick(page->SaveBevelButton(), Qt::LeftButton);
  ASSERT_EQ(prompts.dialogs.size(), 1u);
  EXPECT_EQ(prompts.dialogs[0].kind, "save");
  EXPECT_EQ(prompts.dialogs[0].caption, "Save Spreadsheet");
  EXPECT_EQ(prompts.dialogs[0].prompt, "Save the spreadsheet as a comma-delimitted file under this name:");
  EXPECT_EQ(prompts.dialogs[0].start,
            QDir(GameFiles::DocumentsFolder()).filePath("Revov Adiduvira Spreadsheet.txt"));
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_TRUE(QDir(folder.path()).isEmpty());

  prompts.files = {path};
  QTest::mouseClick(page->SaveBevelButton(), Qt::LeftButton);
  // The week-number row and the letter column are not written. Rows 1 to 16 become 16 lines, each
  // ending in LF, so split() gives 17 parts with an empty last one.
  const QStringList lines = contentsOf(path).split(u'\n');
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines.at(16), "");
  // Each line is the label followed by 52 values, each value followed by a comma, which makes 53
  // commas. Week 1 of Profit / Loss is 1000 net minus 2000 wages = -1000.
  EXPECT_EQ(lines.at(0), "Income" + QStringLiteral(",").repeated(53));
  EXPECT_EQ(lines.at(1), "Stock Sales,1100," + QStringLiteral("0,").repeated(51));
  EXPECT_EQ(lines.at(2), "GST 10%,100," + QStringLiteral("0,").repeated(51));
  EXPECT_EQ(lines.at(14), "Profit / Loss,-1000," + QStringLiteral("0,").repeated(51));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(lines.at(i).count(u','), 53) << i;
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_FALSE(page->IsClosed());

  // Saving again under that name replaces the file whole, from the cells the
  // open sheet shows.
  const QString first = contentsOf(path);
  // The sales are zeroed and the file overwritten with other text. Saving must still give the
  // first contents: it writes the cells the open sheet shows, replaces the file whole, and leaves
  // no other file, hidden ones included, in the folder.
  GameState::WeeklySales.at(0) = 0;
  QFile older(path);
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("an older file of that name\n");
  older.close();
  prompts.files = {path};
  QTest::mouseClick(page->SaveBevelButton(), Qt::LeftButton);
  EXPECT_EQ(contentsOf(path), first);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("Accounts.txt"));
}

TEST_F(AccountsPage, AFailedSaveSaysSoAndLeavesTheOldFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = QDir(folder.path()).filePath("Accounts.txt");
  AccountingWindow* page = AccountingWindow::instance();
  // The file chosen in the save dialog: the old one on a full disk, or one
  // below it, where no file can be.
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "a full disk" : "a file where the folder should be");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week's accounts\n");
    old.close();
    prompts.shown.clear();
    prompts.files = {full ? path : testing_support::pathBelowAFile(path)};
    {
      // FullDisk lives only inside this block, so the disk is full just for the click.
      std::optional<testing_support::FullDisk> disk;
      if (full) disk.emplace();
      QTest::mouseClick(page->SaveBevelButton(), Qt::LeftButton);
    }
    EXPECT_EQ(prompts.messages(), QStringList{"The spreadsheet could not be saved."});
    // The old contents remain, no partial or extra file is left behind, the sheet still shows its
    // cells, and the page stays open.
    EXPECT_EQ(contentsOf(path), "last week's accounts\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("Accounts.txt"));
    EXPECT_EQ(cell(page->ListBox1(), 2, 1), "Stock Sales");
    EXPECT_FALSE(page->IsClosed());
  }
}
