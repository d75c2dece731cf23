#include "endgame/EndOfGame.h"

#include "model/Globals.h"
#include "model/Preferences.h"

void EndOfGame::PrintReport() {}

void EndOfGame::AskTopTenName() { Globals::TopTenName = Preferences::CompanyName; }

EndOfGame& EndOfGame::instance() {
  static EndOfGame services;
  return services;
}
