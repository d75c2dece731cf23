#pragma once
// A filled rectangle with rounded corners and a border, drawn at its size.

#include <QColor>
#include <QWidget>

class RoundRectangle : public QWidget {
  Q_OBJECT
 public:
  explicit RoundRectangle(QWidget* parent = nullptr);

  QColor FillColor = QColor(0x03, 0xA2, 0xDA);
  QColor BorderColor = QColor(0x05, 0x65, 0x9E);
  double BorderWidth = 2.0;
  double OvalWidth = 16.0;
  double OvalHeight = 16.0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};
