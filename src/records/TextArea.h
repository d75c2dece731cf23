#pragma once
// What the text areas of the business log and the worksheet windows share.

#include <QFont>
#include <QString>

class QPlainTextEdit;

// Plain text wrapped to the area's width, a vertical scroll bar only, Tab
// moving the focus on, black on white, and the selection hidden while the
// area does not have the focus.
void SetUpTextArea(QPlainTextEdit* area);

// A font of that name ("Times", "Arial": platform::FontFamily) at a size in
// pixels, bold or not.
QFont FamilyFont(const QString& name, int pixels, bool bold);
