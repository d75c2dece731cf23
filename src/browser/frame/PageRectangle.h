#pragma once
// A painted rectangle of the browser pages: a fill inside a border whose top
// and left edges take one colour and whose bottom and right edges another,
// so that it can look raised, sunk or flat.

#include <QColor>
#include <QWidget>

class PageRectangle : public QWidget {
  Q_OBJECT

 public:
  struct Look {
    QColor fill;
    int border = 1;  // width of the border in pixels
    QColor topLeft;
    QColor bottomRight;
  };

  explicit PageRectangle(const Look& look, QWidget* parent = nullptr);


 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look m_Look;
};
