#pragma once
// Hands the weekly close its windows: the random-event window and the
// end-of-game services. The program calls this once at start-up.

void InstallSceneServices();
