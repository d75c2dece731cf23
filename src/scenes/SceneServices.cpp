/*
 * Registers with Globals a factory returning the random-event window instance, and the end-of-game
 * singleton.
 */
#include "scenes/SceneServices.h"

#include "endgame/EndOfGame.h"
#include "model/Services.h"
#include "scenes/RandomEventWindow.h"

void InstallSceneServices() {
  Globals::InstallRandomEventWindow([]() -> RandomEventServices* { return RandomEventWindow::instance(); });
  Globals::InstallEndOfGame(&EndOfGame::instance());
}
