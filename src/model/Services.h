#pragma once
// What the weekly close asks of windows that live outside the model: the
// random-event window and the end-of-game services. The windows install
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
  // Note box with "Print Report" and "Cancel"; prints the report on the first.
  virtual void MessagePrintCancel(const QString& message, const QString& explanation, const QString& third) = 0;
  // Prints the auditor's report of the current company.
  virtual void PrintReport() = 0;
  // Rates the finished company: sets the result text and, for a place in the
  // top ten, asks for a name and updates the table.
  virtual void RateCompany(const QString& companyName, qint64 capital) = 0;
};

namespace Globals {
// The random-event window, created on first use by the installed accessor.
RandomEventServices& GetRandomEventWindow();
void InstallRandomEventWindow(std::function<RandomEventServices*()> accessor);
// The end-of-game services in force (not owned); nullptr removes them.
void InstallEndOfGame(EndOfGameServices* services);

void MessagePrintCancel(const QString& message, const QString& explanation, const QString& third = QString());
void PrintReport();
}  // namespace Globals

namespace GameState {
void RateCompany(const QString& companyName, qint64 capital);
}  // namespace GameState
