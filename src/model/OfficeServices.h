#pragma once
// What the model asks of the office window, the program's main window. The
// office implements it; model tests install a stand-in.

#include <QString>
#include <QtGlobal>

#include "platform/OfficeArea.h"

// Its left edge and width (platform::OfficeArea) place the windows that
// stand over it.
class OfficeServices : public platform::OfficeArea {
 public:
  virtual void Show() = 0;
  // Full redraw from the game state (week, stock, price, potential, staff,
  // worth, position, morale).
  virtual void Refresh() = 0;
  virtual QString Title() const = 0;
  virtual void SetTitle(const QString& title) = 0;
  // Redraws the toolbar's New button.
  virtual void RefreshNewBtn() = 0;
};
