/*
 * Fills the hub shape with the personnel department's heading and links, which open the new-hire
 * and wage pages through FollowTo without the argument the home page passes.
 */
#include "browser/frame/PersonnelWindow.h"

#include "browser/staff/NewHireWindow.h"
#include "browser/staff/WageWindow.h"

PersonnelWindow::PersonnelWindow()
    : OneWindow(Values{BrowserPageKind::Personnel, "Personnel Options", "New Hires", "Wages"}) {
  Event_Open();
}

void PersonnelWindow::StaticText5_MouseUp(int, int) { FollowTo<NewHireWindow>(); }
void PersonnelWindow::StaticText6_MouseUp(int, int) { FollowTo<WageWindow>(); }
