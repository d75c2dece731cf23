#pragma once
// Doubles of the windows the weekly close calls: the random-event window and
// the end-of-game services. They install themselves while they live.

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

// Records the end-of-game calls. The state of the game at each call is kept,
// so tests can tell what had happened before the player saw the box.
class FakeEndOfGame final : public EndOfGameServices {
 public:
  FakeEndOfGame();
  ~FakeEndOfGame() override;
  FakeEndOfGame(const FakeEndOfGame&) = delete;
  FakeEndOfGame& operator=(const FakeEndOfGame&) = delete;

  void MessagePrintCancel(const QString& message, const QString& explanation, const QString& third) override;
  void PrintReport() override { ++prints; }
  void RateCompany(const QString& companyName, qint64 capital) override;

  struct Box {
    QString message, explanation, third;
    qint64 week;     // GameState::CurrentWeek when shown
    bool gameDone;   // GameState::GameDone when shown
  };
  struct Rating {
    QString companyName;
    qint64 capital;
    bool gameDone;   // GameState::GameDone while rating
  };
  std::vector<Box> boxes;
  std::vector<Rating> ratings;
  int prints = 0;
  bool pressPrint = false;  // answer the box with "Print Report"
};

}  // namespace testing_support
