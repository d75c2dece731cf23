#pragma once
// Menu commands that other windows share with the menu bar.

// Toggles the business log exactly as Game > Business Log does: when the
// item's check mark is on, closes the log window and clears the mark; when it
// is off, fills the log window, sets the mark and shows the window modally
// (the window clears the mark when it closes). The office's log button calls
// this too.
void ToggleBusinessLog();
