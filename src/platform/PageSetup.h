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

// The layout described by text, starting from base for anything the text
// does not give. "" gives base unchanged.
QPageLayout PageLayoutFromText(const QString& text, const QPageLayout& base);

}  // namespace platform
