/*
 * Writes a bool as "T" or "F"; reads back true only for "T" or "t", and any other text is false.
 */
#include "model/Preferences.h"

namespace Globals {

QString Boolean2String(bool value) { return value ? QStringLiteral("T") : QStringLiteral("F"); }

bool String2Boolean(const QString& text) { return text.compare(QStringLiteral("T"), Qt::CaseInsensitive) == 0; }

}  // namespace Globals
