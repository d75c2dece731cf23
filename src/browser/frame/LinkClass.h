#pragma once
// A link of the browser pages: a label drawn as a hyperlink, blue and
// underlined, pale blue while the pointer is over it. A press on the link
// claims the pointer, so its release acts wherever the pointer is let go;
// what it does is the page's business (connect to MouseUp).

#include <QColor>
#include <QLabel>

class LinkClass : public QLabel {
  Q_OBJECT

 public:
  explicit LinkClass(const QString& text, QWidget* parent = nullptr);

  static QColor LinkColour() { return QColor(0x00, 0x00, 0xFF); }
  static QColor HoverColour() { return QColor(0xAA, 0xAA, 0xFF); }

  // Once, when the page makes the link: underlined and blue, whatever the
  // page's layout set.
  void Event_Open();
  void Event_MouseEnter();
  void Event_MouseExit();
  // Claims every press, at any position.
  bool Event_MouseDown(int x, int y);

 signals:
  // The release of a press that began on the link, at the release position
  // (which may lie outside the link). Runs inside the last-resort guard.
  void MouseUp(int x, int y);

 protected:
  // What the release does: tells the page. A link with an action of its own
  // overrides it.
  virtual void Event_MouseUp(int x, int y);

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetTextColour(const QColor& colour);
  bool m_Pressed = false;
};
