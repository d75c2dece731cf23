#pragma once
// The remembered page set-up in a text form of our own, so that it can be
// kept in a plain string (Globals::PageSetup) and handed to every print.
//
//   page setup;size=A4;orientation=Portrait;units=Millimeter;margins=10,10,10,10;mode=Standard
//
// A custom paper size is written "size=Custom;width=W;height=H" in points.
// The reader is forgiving: a field that is missing or does not make sense
// keeps the value of the layout it starts from.

#include <QPageLayout>
#include <QString>

namespace platform {

QString PageSetupText(const QPageLayout& layout);

// The margins a page set-up starts from while none has been confirmed: 15 mm
// all round, which a school printer can print and which leaves room for a
// punched hole.
inline constexpr double kStartingMarginMm = 15.0;

// The printer's paper and orientation with the starting margins (the
// printer's own least margins where they are wider), in millimetres. A paper
// too small for them keeps the printer's layout.
QPageLayout StartingLayout(const QPageLayout& printer);

// The layout described by text, starting from base for anything the text
// does not give. "" gives base unchanged.
QPageLayout PageLayoutFromText(const QString& text, const QPageLayout& base);

}  // namespace platform
