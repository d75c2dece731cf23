/*
 * Routes the model's end-of-game hooks to the printed auditor's report and the modal top-ten name
 * dialog.
 */
#include "endgame/EndOfGame.h"

#include "endgame/AuditorsReport.h"
#include "endgame/TopTenNameWnd.h"
#include "platform/widgets/ModalRunner.h"

void EndOfGame::PrintReport() { PrintAuditorsReport(); }

void EndOfGame::AskTopTenName() { platform::runModal(TopTenNameWnd::instance()); }

EndOfGame& EndOfGame::instance() {
  static EndOfGame services;
  return services;
}
