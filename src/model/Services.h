#pragma once
// What the weekly close asks of windows that live outside the model: the
// random-event window and the end-of-game services (the auditor's report
// and the top-ten name window). The windows install
// themselves at start-up; model tests install doubles.

#include <functional>

#include <QString>
#include <QtGlobal>

class RandomEventServices {
 public:
  virtual ~RandomEventServices() = default;
  // Describes event 0 to 9, applies it to the game state and logs it; false
  // when the event's condition is not met (then nothing changes).
  virtual bool Update(qint64 event) = 0;
  // Shows the window modally; returns when the player has closed it.
  virtual void ShowModal() = 0;
};

class EndOfGameServices {
 public:
  virtual ~EndOfGameServices() = default;
  // Prints the auditor's report of the current company.
  virtual void PrintReport() = 0;
  // Shows the top-ten name window modally and returns once it has closed;
  // the window leaves the name for the table in Globals::TopTenName.
  virtual void AskTopTenName() = 0;
};

namespace Globals {
// The random-event window, created on first use by the installed accessor.
RandomEventServices& GetRandomEventWindow();
void InstallRandomEventWindow(std::function<RandomEventServices*()> accessor);
// The end-of-game services in force (not owned); nullptr removes them.
void InstallEndOfGame(EndOfGameServices* services);

// A modal note box with "Print Report" and "Cancel"; the first prints the
// auditor's report. The third text is not shown.
void MessagePrintCancel(const QString& message, const QString& explanation, const QString& third = QString());
void PrintReport();
// Asks the player for the company's name in the top-ten table.
void AskTopTenName();
}  // namespace Globals
