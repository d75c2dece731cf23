#pragma once
// The scenario: the premise of the game, told once at start-up over a picture
// of the company's building. Shown modally; Continue or the close button
// ends it.

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

class ScenarioWnd : public QDialog {
  Q_OBJECT
 public:
  // The scenario window, created on first use and again after it closed.
  static ScenarioWnd* instance();

  QPushButton* BevelButton1() const { return BevelButton1_; }
  QLabel* StaticText1() const { return StaticText1_; }
  QLabel* StaticText2() const { return StaticText2_; }

  // The two texts, word for word (trailing blanks belong to them).
  static QString ScenarioText();
  static QString DutiesText();

 protected:
  explicit ScenarioWnd(QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void done(int result) override;

 private:
  void Layout();
  void CreateControls();
  void Event_Open();
  void BevelButton1_Action();

  QPushButton* BevelButton1_ = nullptr;
  QLabel* StaticText1_ = nullptr;
  QLabel* StaticText2_ = nullptr;
  bool opened_ = false;
  static QPointer<ScenarioWnd> instance_;
};
