#pragma once
// The weekly newspaper: a front page with the paper's name, today's date,
// the weather, the masthead and this week's story about the computer market.
// The office's newspaper shows it without waiting for it; its speaker icon
// reads the story aloud, Print prints it as a question sheet for the class,
// and Continue (or the close box) cuts the speech off and closes it.
//
// The page is filled in once, when the window is made: an open paper keeps
// its date, weather and story; the next one after it closed is made anew.

#include <QDialog>
#include <QStringList>

#include "platform/Speech.h"
#include "platform/widgets/WindowKit.h"

class QLabel;
class QPushButton;

class NewsWindow : public platform::OneWindow<NewsWindow, QDialog> {
  Q_OBJECT
 public:
  explicit NewsWindow(QWidget* parent = nullptr);

  // The four weathers, by the number drawn for them (0 to 3).
  static const QStringList kWeather;
  // Read once a run, before the first story read aloud.
  static const QString kInstruction;
  // The page without a story: its headline and its text.
  static const QString kNoStoryHeadline;
  static const QString kNoStory;

  QPushButton* ContinuePushButton() const { return m_ContinuePushButton; }
  QLabel* PaperTitle() const { return m_PaperTitle; }
  QLabel* TodaysDate() const { return m_TodaysDate; }
  QLabel* HeadLine() const { return m_HeadLine; }
  QLabel* TodaysWeather() const { return m_TodaysWeather; }
  QLabel* Story() const { return m_Story; }
  QPushButton* PrintBtn() const { return m_PrintBtn; }
  QWidget* Canvas2() const { return m_Canvas2; }

  // Closes the window; closing cuts the speech off.
  void ContinuePushButton_Action();
  // Prints this week's story as a question sheet (the current story, not
  // the one on the page); a confirmed print names the window after the
  // paper. Without a story there is nothing to print (the button is off).
  void PrintBtn_Action();
  // Reads the headline and the story aloud in the default voice, after the
  // instruction the first time in a run; nothing on a page without a story.
  // Always false.
  bool Canvas2_MouseDown(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Event_Open();
  void Event_Close();

  QPushButton* m_ContinuePushButton = nullptr;
  QLabel* m_PaperTitle = nullptr;
  QLabel* m_TodaysDate = nullptr;
  QLabel* m_HeadLine = nullptr;
  QLabel* m_TodaysWeather = nullptr;
  QLabel* m_StaticText3 = nullptr;
  QLabel* m_Story = nullptr;
  QPushButton* m_PrintBtn = nullptr;
  QWidget* m_Canvas2 = nullptr;
  bool m_HasStory = false;  // the page shows a story
  platform::HeldSpeech m_C;  // the speech of the last reading; released with the window
};
