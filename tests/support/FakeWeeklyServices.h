#pragma once
// Doubles of the windows the weekly close calls: the random-event window and
// the end-of-game services. They install themselves while they live.

#include <deque>
#include <vector>

#include <QString>
#include <QtGlobal>

#include "model/Services.h"

namespace testing_support {

// Has the model apply each event, as the real window does, and logs it as
// "Random event " and its number; counts how often it was shown.
class FakeRandomEventWindow final : public RandomEventServices {
 public:
  FakeRandomEventWindow();
  ~FakeRandomEventWindow() override;
  FakeRandomEventWindow(const FakeRandomEventWindow&) = delete;
  FakeRandomEventWindow& operator=(const FakeRandomEventWindow&) = delete;

  bool Update(qint64 event) override;
  void ShowModal() override { ++shows; }

  std::vector<qint64> updates;  // every event asked for, in order
  int shows = 0;
};

// Counts the reports printed and stands in for the top-ten name window: each
// time the rating asks for a name, the next scripted text is typed and Done
// pressed ("" when the script is empty), leaving the name the window would.
class FakeEndOfGame final : public EndOfGameServices {
 public:
  FakeEndOfGame();
  ~FakeEndOfGame() override;
  FakeEndOfGame(const FakeEndOfGame&) = delete;
  FakeEndOfGame& operator=(const FakeEndOfGame&) = delete;

  void PrintReport() override { ++prints; }
  void AskTopTenName() override;

  std::deque<QString> typed;  // the names typed, in order
  int prints = 0;
  int nameAsks = 0;
};

}  // namespace testing_support
