#pragma once
// An invisible clickable region of the office picture: a canvas that draws
// nothing, with the caption shown while the pointer is over it and the values
// it hands to the window it opens.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/widgets/Canvas.h"

class HotSpotClass : public Canvas {
  Q_OBJECT
 public:
  explicit HotSpotClass(QWidget* parent = nullptr);

  void SetMouseOverText(const QString& text) { MouseOverText = text; }
  QString GetMouseOverText() const { return MouseOverText; }
  // Appends a value (a text or a picture) for the window the spot opens.
  void AddParameter(const QVariant& value) { ParameterList.append(value); }
  // The highest index in use: the number of values less one.
  qint64 GetParameterCount() const { return ParameterList.size() - 1; }
  // The value at index, 0 being the first added; std::out_of_range when none.
  QVariant GetParameter(qint64 index) const;

  QString MouseOverText;
  QVariantList ParameterList;
};
