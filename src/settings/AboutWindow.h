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

  QTabWidget* TabPanel1() const { return TabPanel1_; }
  Canvas* Canvas1() const { return Canvas1_; }
  QLabel* StaticText1() const { return StaticText1_; }
  QLabel* StaticText2() const { return StaticText2_; }
  QPushButton* EmailButton() const { return EmailButton_; }
  QPushButton* VornButton() const { return VornButton_; }
  QLabel* StaticText10() const { return StaticText10_; }
  QLabel* VersionInfo() const { return VersionInfo_; }
  Canvas* Canvas3() const { return Canvas3_; }
  Canvas* Canvas4() const { return Canvas4_; }
  QLabel* StaticText8() const { return StaticText8_; }
  QLabel* StaticText9() const { return StaticText9_; }

  void Canvas1_Paint(QPainter& painter);
  void EmailButton_Action();
  void VornButton_Action();
  void VersionInfo_Open();
  void Canvas3_Paint(QPainter& painter);

 private:
  void CreateControls();

  QTabWidget* TabPanel1_ = nullptr;
  Canvas* Canvas1_ = nullptr;
  QLabel* StaticText1_ = nullptr;
  QLabel* StaticText2_ = nullptr;
  QPushButton* EmailButton_ = nullptr;
  QPushButton* VornButton_ = nullptr;
  QLabel* StaticText10_ = nullptr;
  QLabel* VersionInfo_ = nullptr;
  Canvas* Canvas3_ = nullptr;
  Canvas* Canvas4_ = nullptr;
  QLabel* StaticText8_ = nullptr;
  QLabel* StaticText9_ = nullptr;
};
