#pragma once
// The scenario: the premise of the game, told once at start-up over a picture
// of the company's building. Shown modally; Continue or the close button
// ends it.

#include <QDialog>

#include "platform/widgets/WindowKit.h"

class QLabel;
class QPushButton;

class ScenarioWnd : public platform::OneWindow<ScenarioWnd> {
  Q_OBJECT
 public:
  QPushButton* BevelButton1() const { return m_BevelButton1; }
  QLabel* StaticText1() const { return m_StaticText1; }
  QLabel* StaticText2() const { return m_StaticText2; }

  // The two texts, word for word (trailing blanks belong to them).
  static QString ScenarioText();
  static QString DutiesText();

 protected:
  // The scenario over parent, the office unless told. The one window is
  // ScenarioWnd::instance(), made on first use and again after it closed.
  explicit ScenarioWnd(QWidget* parent = platform::OfficeWidgetIfAny());
  // Placed over the office before it first shows (Event_Open).
  void Showing(bool first) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class platform::OneWindow<ScenarioWnd>;  // the accessor makes it

  void Layout();
  void CreateControls();
  void Event_Open();
  void BevelButton1_Action();

  QPushButton* m_BevelButton1 = nullptr;
  QLabel* m_StaticText1 = nullptr;
  QLabel* m_StaticText2 = nullptr;
};
