#pragma once
// "Top Ten Companies": the top-ten table of the preference file, highest
// capital first, the result of the year under it, and once the game is over
// a button that prints the auditor's report. The window only reads.

#include "platform/widgets/SingleWindow.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TopTenWindow : public platform::SingleWindow<TopTenWindow> {
  Q_OBJECT
 public:
  QTableWidget* TopTenListBox() const { return m_TopTenListBox; }
  QPushButton* ContinueBtn() const { return m_ContinueBtn; }
  QLabel* ResultStaticText() const { return m_ResultStaticText; }
  QPushButton* PrintBtn() const { return m_PrintBtn; }

  // Fills the list from the table, highest capital first, and sets the result.
  void TopTenListBox_Open();
  // Prints the auditor's report; the window stays open.
  void PrintBtn_Action();

 protected:
  explicit TopTenWindow(QWidget* parent);
  // Once placed over the office: the list, the result and the Print button
  // as the game stands now.
  void Opening() override;

 private:
  friend class SingleWindow<TopTenWindow>;

  void Event_Open();

  QTableWidget* m_TopTenListBox = nullptr;
  QPushButton* m_ContinueBtn = nullptr;
  QLabel* m_ResultStaticText = nullptr;
  QPushButton* m_PrintBtn = nullptr;
};
