#pragma once
// The worksheet window "Worksheet Assignment": one of the 21 student
// worksheets, chosen from the Worksheets menu, with a portrait of one of the
// game's characters picked at random. Next and Previous step through the
// group the window opened in (the topics 1 to 11, or the game's worksheets
// 12 to 21), wrapping round; Print prints the worksheet shown, with or
// without a page border. It does not hold up the rest of the program.

#include <QImage>
#include <QString>

#include "platform/widgets/SingleWindow.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class WorksheetWnd : public platform::SingleWindow<WorksheetWnd> {
  Q_OBJECT
 public:
  // What a worksheet command does once it has set Globals::worksheet: shows
  // that worksheet in the window, made now or already open, as an opening
  // does (heading, text, portrait, the group to step in; the check box
  // stays), and brings the window forward.
  static void ShowChosen();

  // The worksheet after (or before) current in the group the window opened
  // with: 1 to 11 while opened below 12, else 12 to 21, wrapping round.
  static qint64 NextWorksheet(qint64 opened, qint64 current);
  static qint64 PreviousWorksheet(qint64 opened, qint64 current);

  // The portrait numbered i (1 to 7); none for any other number.
  static QImage Portrait(qint64 i);

  // What the window shows for a worksheet that was not loaded.
  static const QString kNotAvailableHeading;
  static const QString kNotAvailable;

  QLabel* HeadingST() const { return m_HeadingST; }
  QPlainTextEdit* QuestionST() const { return m_QuestionST; }
  QCheckBox* PageBorderCB() const { return m_PageBorderCB; }
  QWidget* Canvas1() const { return m_Canvas1; }
  // The worksheet the window shows, 0 while it shows none (before the first,
  // or in place of one that was not loaded).
  qint64 ShownWorksheet() const { return m_Shown; }
  qint64 oldworksheet() const { return m_Oldworksheet; }
  // The portrait shown (1 to 7), 0 before the first.
  qint64 i() const { return m_I; }

  void OKBtn_Action();
  void PrintBtn_Action();
  void NextBtn_Action();
  void PreviousBtn_Action();

 protected:
  explicit WorksheetWnd(QWidget* parent);
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class SingleWindow<WorksheetWnd>;

  void Event_Open();
  // Shows worksheet n's title and text, or, when the worksheet file gave no
  // worksheet n, that it is not available, with Print off.
  void ShowWorksheet(qint64 n);
  void ChoosePortrait();

  QWidget* m_RoundRectangle1 = nullptr;
  QWidget* m_Canvas1 = nullptr;
  QPushButton* m_OKBtn = nullptr;
  QLabel* m_HeadingST = nullptr;
  QPushButton* m_PrintBtn = nullptr;
  QLabel* m_StaticText1 = nullptr;
  QCheckBox* m_PageBorderCB = nullptr;
  QPushButton* m_NextBtn = nullptr;
  QPushButton* m_PreviousBtn = nullptr;
  QPlainTextEdit* m_QuestionST = nullptr;

  bool m_PrintPageBorder = false;
  qint64 m_Oldworksheet = 0;
  qint64 m_I = 0;
  qint64 m_Shown = 0;
};
