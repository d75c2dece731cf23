#pragma once
// "About Marlet": a small window of its own, beside the game, with three
// tabs: the program's name, version and the maker's links; the credits; the
// acknowledgements. It reads nothing of the game and changes nothing, so
// the game goes on while it is open. Return and Escape do nothing here; its
// close box closes it.

#include <QString>

#include "platform/widgets/WindowKit.h"

class Canvas;
class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;

class AboutWindow : public platform::OneWindow<AboutWindow, QWidget> {
  Q_OBJECT
 public:
  // Builds the window over the office (parent), opening on "About"; the
  // About command shows it and brings it to the front.
  explicit AboutWindow(QWidget* parent = nullptr);

  // "v" and the version numbers joined by ".", then the stage's suffix and
  // the non-release number: " dev ", " a ", " b ", " fc " for stages 0 to 3;
  // nothing for any other stage.
  static QString VersionText(int major, int minor, int bug, int stage, int nonRelease);

  // The links the two buttons hand to the desktop.
  static QString BugReportLink();
  static QString WebSiteLink();

  QTabWidget* TabPanel1() const { return m_TabPanel1; }
  Canvas* Canvas1() const { return m_Canvas1; }
  QLabel* StaticText1() const { return m_StaticText1; }
  QLabel* StaticText2() const { return m_StaticText2; }
  QPushButton* EmailButton() const { return m_EmailButton; }
  QPushButton* VornButton() const { return m_VornButton; }
  QLabel* StaticText10() const { return m_StaticText10; }
  QLabel* VersionInfo() const { return m_VersionInfo; }
  Canvas* Canvas3() const { return m_Canvas3; }
  Canvas* Canvas4() const { return m_Canvas4; }
  QLabel* StaticText8() const { return m_StaticText8; }
  QLabel* StaticText9() const { return m_StaticText9; }

  void Canvas1_Paint(QPainter& painter);
  void EmailButton_Action();
  void VornButton_Action();
  void VersionInfo_Open();
  void Canvas3_Paint(QPainter& painter);

 private:
  void CreateControls();

  QTabWidget* m_TabPanel1 = nullptr;
  Canvas* m_Canvas1 = nullptr;
  QLabel* m_StaticText1 = nullptr;
  QLabel* m_StaticText2 = nullptr;
  QPushButton* m_EmailButton = nullptr;
  QPushButton* m_VornButton = nullptr;
  QLabel* m_StaticText10 = nullptr;
  QLabel* m_VersionInfo = nullptr;
  Canvas* m_Canvas3 = nullptr;
  Canvas* m_Canvas4 = nullptr;
  QLabel* m_StaticText8 = nullptr;
  QLabel* m_StaticText9 = nullptr;
};
