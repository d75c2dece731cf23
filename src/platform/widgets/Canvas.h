#pragma once
// A plain drawing surface that hands its events to handlers attached by its
// window: Paint draws it, MouseDown answers whether the press is claimed (only
// a claimed press brings MouseUp), MouseEnter and MouseExit follow the pointer.
// A press on a canvas is always accepted here, so it never reaches the window.

#include <functional>

#include <QWidget>

class QPainter;

class Canvas : public QWidget {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr);

  std::function<void(Canvas&, QPainter&)> Paint;
  std::function<bool(Canvas&, int x, int y)> MouseDown;
  std::function<void(Canvas&, int x, int y)> MouseUp;
  std::function<void(Canvas&)> MouseEnter;
  std::function<void(Canvas&)> MouseExit;

  // Repaints at once (Refresh) or at the next chance (Invalidate).
  void Refresh() { repaint(); }
  void Invalidate() { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool m_Claimed = false;
};
