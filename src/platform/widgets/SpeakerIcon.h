#pragma once
// The speaker icon of a window that reads a text aloud: a small canvas that
// draws its picture stretched to fill it (nothing when there is no picture),
// takes no focus, and hands a press of the mouse to the window. The window
// decides when it shows (speech switched on) and what a press reads.

#include <functional>

#include <QImage>
#include <QWidget>

namespace platform {

class SpeakerIcon final : public QWidget {
 public:
  // picture gives the icon's picture at each paint; pressed runs, guarded,
  // at each press of a mouse button on the icon.
  SpeakerIcon(QWidget* parent, std::function<QImage()> picture, std::function<void()> pressed);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<QImage()> m_Picture;
  std::function<void()> m_Pressed;
};

}  // namespace platform
