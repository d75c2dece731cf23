#pragma once
// The fonts the windows and the print-outs name ("Courier", "Times", "Arial",
// "Helvetica", "Times New Roman", "MS Sans Serif") and the families that
// draw them: the Liberation fonts (fonts-liberation, which the install
// command brings), made with the metrics of those fonts. Every machine then
// lays a text out alike, on screen and on paper, whatever else it has
// installed.
//
// Qt alone would not: a name that no installed font carries gets what
// fontconfig offers for the font's style hint, and that depends on the
// machine (a DejaVu face where fonts-dejavu is installed, the URW fonts
// where ghostscript brought them); and a substitution registered with
// QFont::insertSubstitution loses to an installed font of the very name
// (Arial from the Microsoft core fonts, kerned differently). So the program
// never hands Qt one of these names: every font it makes by name takes its
// family from FontFamily.
//
//   QFont arial(platform::FontFamily(QStringLiteral("Arial")));
//   arial.setPixelSize(12);

#include <QFont>
#include <QString>

namespace platform {

// The family that draws a font name: its Liberation family for the names
// above, whatever their case ("times", "arial"); any other name is returned
// as it is.
QString FontFamily(const QString& name);

// The program's "System" font, its default for every window: Helvetica at
// 13 points (pixels at 72 to the inch), drawn by its Liberation family.
// Start-up makes it the application's font before any window is made.
QFont SystemFont();

}  // namespace platform
