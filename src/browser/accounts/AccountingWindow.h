#pragma once
// "Accounting": the company's accounts for the 52 weeks as a sheet of 17 rows
// and 54 columns (row letters, labels, weeks 1 to 52), filled once when the
// page is made from the game state of that moment. Save writes the sheet as
// comma-delimited text for a spreadsheet. The page changes nothing of the
// company.

#include <vector>

#include <QColor>
#include <QStringList>

#include "browser/frame/BrowserPage.h"
#include "platform/widgets/WindowKit.h"

class QTableWidget;

class AccountingWindow : public platform::OneWindow<AccountingWindow, BrowserPage> {
  Q_OBJECT

 public:
  AccountingWindow();

  QTableWidget* ListBox1() const { return m_ListBox1; }
  QPushButton* CloseBevelButton() const { return CloseButton(); }
  QPushButton* SaveBevelButton() const { return m_SaveBevelButton; }
  HomeLinkClass* LinkClass1() const { return HomeLink(); }

  // Handlers.
  void ListBox1_Open();  // fills the sheet
  void SaveBevelButton_Action();

  // The colours a cell is drawn in: the grey of the week row and the letter
  // column (an invalid colour for the list's own background), and the text
  // colour of a cell holding text.
  static QColor ListBox1_CellBackgroundPaint(int row, int column);
  static QColor ListBox1_CellTextPaint(int row, int column, const QString& text);

  // The sheet's texts, row by row, as the list holds them.
  std::vector<QStringList> SheetCells() const;

 private:
  QTableWidget* m_ListBox1 = nullptr;
  QPushButton* m_SaveBevelButton = nullptr;
};
