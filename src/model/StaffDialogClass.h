#pragma once
// An ordered list of texts that a character hands out: the weekly remarks of
// the three senior staff and the paid advice of the marketing analyst.

#include <vector>

#include <QString>
#include <QtGlobal>

class StaffDialogClass {
 public:
  virtual ~StaffDialogClass() = default;

  std::vector<QString> Dialogs;  // the texts in file order
  qint64 CurrentDialog = 0;      // index of the next text to hand out

  // The text at index, or an empty text where the list holds none there (a
  // staff file short of the week's remark, told when it was read).
  QString TextAt(qint64 index) const;

  // The next piece of advice at a charge of 50 (booked as this week's other
  // costs, with a log entry; the game then has unsaved changes), or the
  // closing sentence once the list is used up.
  virtual QString GetAdviceDialog();
};
