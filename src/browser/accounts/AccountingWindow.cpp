/*
 * Builds the accounting page. A read-only grid is filled once from Rules::AccountsCells, with
 * colours and alignments chosen per cell. A Save button writes the grid's texts to a
 * comma-delimited file. Column widths and row height are fixed, so the layout does not depend on
 * the contents. Saving reads the texts back from the widget through SheetCells rather than
 * recomputing them, so the file holds exactly what is shown.
 */
#include "browser/accounts/AccountingWindow.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "model/GameFiles.h"
#include "model/Preferences.h"
#include "model/rules/Accounts.h"
#include "platform/Guard.h"
#include "platform/Numbers.h"
#include "platform/Prompts.h"

namespace {

const QColor kGrey(0xDD, 0xDD, 0xDD);
const QColor kBlue(0x00, 0x00, 0xEE);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);

// The sheet's rows are 16 pixels high, its text one size smaller than the
// system font, so that all 17 rows stand above the horizontal scroll bar.
constexpr int kRowHeight = 16;
constexpr int kTextSize = 12;

// Columns are 20 wide for the row letter, 110 for the label and 65 per week. With 52 weeks the
// sheet is 20 + 110 + 52 x 65 = 3510 pixels wide, far beyond the list's 520, hence the permanent
// horizontal scroll bar.
constexpr int kLetterWidth = 20;
constexpr int kLabelWidth = 110;
constexpr int kWeekWidth = 65;

// How each row's label stands in its column; rows not named are centred.
Qt::Alignment labelAlignment(int row) {
  switch (row) {
    case 1:  // "Income"
    case 6:  // "Expenditure"
      return Qt::AlignLeft;
    case 4:   // "Total"
    case 13:  // "Total"
    case 15:  // "Profit / Loss"
      return Qt::AlignRight;
    default:
      return Qt::AlignHCenter;
  }
}

// Column 0 holds row letters and is always left aligned; in the week columns the heading row 0 is
// centred and the figures are right aligned.
Qt::Alignment cellAlignment(int row, int column) {
  if (column == 0) return Qt::AlignLeft;
  if (column == 1) return labelAlignment(row);
  return row == 0 ? Qt::AlignHCenter : Qt::AlignRight;
}

}  // namespace

AccountingWindow::AccountingWindow() : OneWindow(BrowserPageKind::Accounting) {
  m_ListBox1 = Add(new QTableWidget(this), "ListBox1", {30, 63, 520, 292},
                   Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  m_ListBox1->horizontalHeader()->hide();
  m_ListBox1->verticalHeader()->hide();
  m_ListBox1->setShowGrid(true);
  m_ListBox1->setGridStyle(Qt::SolidLine);
  m_ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  m_ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_ListBox1->setWordWrap(false);
  m_ListBox1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  m_ListBox1->setAttribute(Qt::WA_MacShowFocusRect, false);
  QFont text = m_ListBox1->font();
  text.setPixelSize(kTextSize);
  m_ListBox1->setFont(text);
  m_ListBox1->verticalHeader()->setMinimumSectionSize(kRowHeight);
  m_ListBox1->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // Fixed sizes keep every row at kRowHeight; the user cannot drag them taller or shorter.
  m_ListBox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_ListBox1->horizontalHeader()->setMinimumSectionSize(kLetterWidth);
  m_ListBox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListBox1_Open();

  m_SaveBevelButton = AddBevelButton("SaveBevelButton", {398, 362, 60, 22}, QStringLiteral("Save"),
                                     Qt::RightEdge | Qt::BottomEdge);
  connect(m_SaveBevelButton, &QPushButton::clicked, this,
          [this] { platform::guard([this] { SaveBevelButton_Action(); }); });
  Event_Open();
}

void AccountingWindow::ListBox1_Open() {
  const Rules::AccountsSheet sheet = Rules::AccountsCells();
  m_ListBox1->setRowCount(Rules::kSheetRows);
  m_ListBox1->setColumnCount(Rules::kSheetColumns);
  m_ListBox1->setColumnWidth(0, kLetterWidth);
  m_ListBox1->setColumnWidth(1, kLabelWidth);
  for (int column = 2; column < Rules::kSheetColumns; ++column) m_ListBox1->setColumnWidth(column, kWeekWidth);
  for (int row = 0; row < Rules::kSheetRows; ++row) {
    // at() throws if the rules return fewer rows or cells than kSheetRows and kSheetColumns.
    const auto& cells = sheet.at(static_cast<std::size_t>(row));
    for (int column = 0; column < Rules::kSheetColumns; ++column) {
      const QString& text = cells.at(static_cast<std::size_t>(column));
      auto* item = new QTableWidgetItem(text);
      // Without ItemIsEditable the cells stay read-only, on top of NoEditTriggers.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setTextAlignment(cellAlignment(row, column) | Qt::AlignVCenter);
      item->setForeground(ListBox1_CellTextPaint(row, column, text));
      const QColor background = ListBox1_CellBackgroundPaint(row, column);
      // An invalid colour means no background is set, so the list's own background shows through.
      if (background.isValid()) item->setBackground(background);
      m_ListBox1->setItem(row, column, item);
    }
  }
}

QColor AccountingWindow::ListBox1_CellBackgroundPaint(int row, int column) {
  return row == 0 || column == 0 ? kGrey : QColor();
}

QColor AccountingWindow::ListBox1_CellTextPaint(int row, int column, const QString& text) {
  // Label colours: rows 1 and 4 are blue, rows 6 and 13 red, and all other labels black.
  if (column == 1) {
    switch (row) {
      case 1:
      case 4:
        return kBlue;
      case 6:
      case 13:
        return kRed;
      default:
        return kBlack;
    }
  }
  // Every cell outside the label column is red when it reads as a negative number, so "-12" is
  // drawn red and "12" black.
  return platform::readNumber(text) < 0.0 ? kRed : kBlack;
}

std::vector<QStringList> AccountingWindow::SheetCells() const {
  std::vector<QStringList> rows;
  rows.reserve(static_cast<std::size_t>(m_ListBox1->rowCount()));
  for (int row = 0; row < m_ListBox1->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < m_ListBox1->columnCount(); ++column) {
      const QTableWidgetItem* item = m_ListBox1->item(row, column);
      // A missing item gives an empty string, so every row keeps the full column count.
      cells << (item ? item->text() : QString());
    }
    rows.push_back(cells);
  }
  return rows;
}

void AccountingWindow::SaveBevelButton_Action() {
  const QString path = platform::prompts().saveFile(
      QStringLiteral("Save Spreadsheet"), QStringLiteral("Save the spreadsheet as a comma-delimitted file under this name:"),
      QDir(GameFiles::DocumentsFolder()).filePath(Rules::SpreadsheetFileName(Preferences::CompanyName)), QString());
  // An empty path means the dialog was cancelled, and nothing is written.
  if (path.isEmpty()) return;
  // A failed write only shows a message; the sheet on screen stays as it was.
  if (!Rules::WriteSpreadsheet(path, Rules::SpreadsheetText(SheetCells())))
    platform::prompts().ok(QStringLiteral("The spreadsheet could not be saved."));
}
