#pragma once
// The end of a game as the weekly close sees it: the bankruptcy box that
// offers the auditor's report, the report itself, and the rating of a company
// that finished its year. The report prints nothing yet and the rating only
// writes the result sentence that the top-ten window shows.

#include "model/Services.h"

class EndOfGame final : public EndOfGameServices {
 public:
  // A note box with "Print Report" and "Cancel"; the first prints the report.
  void MessagePrintCancel(const QString& message, const QString& explanation, const QString& third) override;
  void PrintReport() override;
  // Sets GameState::ResultText to "With Capital of $12345, Company."
  void RateCompany(const QString& companyName, qint64 capital) override;

  // The one instance the program installs.
  static EndOfGame& instance();
};
