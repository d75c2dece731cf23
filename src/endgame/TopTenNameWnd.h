#pragma once
// "Top Ten Entry": the small modal dialog in which the player of a company
// that made the top-ten table types the name it is listed under. Done leaves
// the name in Globals::TopTenName (the typed text in title case, or the
// company's name for nothing typed, a name that shows nothing or a rejected
// word); the close box leaves the company's name. Escape does nothing: the
// table needs a name. The field takes no more whole characters than the
// table keeps.

#include <QDialog>

#include "platform/widgets/WindowKit.h"

class Canvas;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TopTenNameWnd : public platform::OneWindow<TopTenNameWnd> {
  Q_OBJECT
 public:
  QPushButton* DoneBtn() const { return m_DoneBtn; }
  QLabel* StaticText1() const { return m_StaticText1; }
  QLineEdit* TopTenEF() const { return m_TopTenEF; }
  QLabel* StaticText2() const { return m_StaticText2; }
  Canvas* Canvas1() const { return m_Canvas1; }

  // Stores the name for the table and closes the dialog.
  void DoneBtn_Action();

 protected:
  // The dialog over parent, the office unless told. The one window is
  // TopTenNameWnd::instance(), made anew after it closed.
  explicit TopTenNameWnd(QWidget* parent = platform::OfficeWidgetIfAny());
  // Placed over the office before it first shows (Event_Open).
  void Showing(bool first) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class platform::OneWindow<TopTenNameWnd>;  // the accessor makes it

  void Layout();
  void CreateControls();
  // Stands the dialog centred over the office before it first shows.
  void Event_Open();

  QPushButton* m_DoneBtn = nullptr;
  QLabel* m_StaticText1 = nullptr;
  QLineEdit* m_TopTenEF = nullptr;
  QLabel* m_StaticText2 = nullptr;
  Canvas* m_Canvas1 = nullptr;
  bool m_Named = false;  // Done has stored the name
};
