#pragma once
// A place for a short clip in a window. The office keeps one, hidden and
// empty, beside its picture.

#include <QWidget>

class MoviePlayer : public QWidget {
  Q_OBJECT
 public:
  explicit MoviePlayer(QWidget* parent = nullptr);

  bool AutoPlay = false;
  bool AutoRepeat = true;
};
