#pragma once
// "Staff Details": a database exercise for the class. Four tabs hold the
// record cards of the office's staff, each with a portrait; on the fifth,
// "New Staff", students type a record of their own and print it as a
// one-page "My Database Details" sheet. Nothing typed is kept: every opening
// shows the cards afresh, on the first tab.

#include <array>

#include <QDialog>
#include <QString>

#include "platform/widgets/WindowKit.h"

class Canvas;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;
class QWidget;

class StaffDBWnd : public platform::OneWindow<StaffDBWnd> {
  Q_OBJECT

 public:
  // A modal dialog over parent (the office unless told), centred on the
  // screen. The one window is StaffDBWnd::instance().
  explicit StaffDBWnd(QWidget* parent = platform::OfficeWidgetIfAny());

  static constexpr int kTabs = 5;          // four staff cards and "New Staff"
  static constexpr int kRows = 10;         // labels and fields on each tab
  static constexpr int kNewStaffTab = 5;

  // The controls, by the names they are made with.
  QTabWidget* TabPanel1() const { return m_TabPanel1; }
  // Canvas1 to Canvas5, one a tab; throws std::out_of_range for another tab.
  Canvas* CanvasOf(int tab) const;
  // StaticText1 to StaticText50 and EditField1 to EditField50 by number;
  // throws std::out_of_range for another number.
  QLabel* StaticText(int number) const;
  QWidget* EditField(int number) const;
  QPushButton* PushButton1() const { return m_PushButton1; }
  QPushButton* PushButton2() const { return m_PushButton2; }

  // The text a field holds, a one-line field's or a text area's.
  QString FieldText(int number) const;

  // The portraits of the four staff cards, stretched to the canvas.
  void Canvas1_Paint(Canvas& canvas, QPainter& g);
  void Canvas2_Paint(Canvas& canvas, QPainter& g);
  void Canvas3_Paint(Canvas& canvas, QPainter& g);
  void Canvas4_Paint(Canvas& canvas, QPainter& g);
  // Continue: closes the window.
  void PushButton1_Action();
  // Print: prints the New Staff record and closes the window; a cancelled
  // print leaves it open as it was.
  void PushButton2_Action();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Layout();
  void CreateControls();
  void grabstaffdetails();
  // True when the page went to the printer.
  bool PrintStaffDetails();

  QTabWidget* m_TabPanel1 = nullptr;
  std::array<Canvas*, kTabs> m_Canvases{};
  std::array<QLabel*, kTabs * kRows> m_Labels{};
  std::array<QWidget*, kTabs * kRows> m_Fields{};
  QPushButton* m_PushButton1 = nullptr;
  QPushButton* m_PushButton2 = nullptr;

  // The New Staff record as the last Print collected it.
  QString Name, Address, dob, position, medicare, kin, phone, Absent, Leave, medical;
};
