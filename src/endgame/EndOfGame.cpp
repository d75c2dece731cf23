#include "endgame/EndOfGame.h"

#include "endgame/AuditorsReport.h"
#include "model/Globals.h"
#include "model/Preferences.h"

void EndOfGame::PrintReport() { PrintAuditorsReport(); }

void EndOfGame::AskTopTenName() { Globals::TopTenName = Preferences::CompanyName; }

EndOfGame& EndOfGame::instance() {
  static EndOfGame services;
  return services;
}
