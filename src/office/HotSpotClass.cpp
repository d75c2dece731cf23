/*
 * Builds the see-through hot spot and checks each index before it reads a stored value.
 */
#include "office/HotSpotClass.h"

#include <stdexcept>

HotSpotClass::HotSpotClass(QWidget* parent) : Canvas(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
}

QVariant HotSpotClass::GetParameter(qint64 index) const {
  if (index < 0 || index >= ParameterList.size())
    throw std::out_of_range("hot spot parameter index");
  return ParameterList.at(index);
}
