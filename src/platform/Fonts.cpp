/*
 * Maps the font names the program uses to the Liberation families that stand in for them, with a
 * case-blind lookup in a fixed table, and builds the default font from that mapping.
 */
#include "platform/Fonts.h"

#include <array>

namespace platform {

namespace {

struct Stand {
  const char* name;
  const char* family;
};

constexpr std::array<Stand, 6> kFamilies{{
    {"Courier", "Liberation Mono"},
    {"Times", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
}};

}  // namespace

QString FontFamily(const QString& name) {
  for (const Stand& s : kFamilies)
    if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s.family);
  return name;
}

QFont SystemFont() {
  QFont font(FontFamily(QStringLiteral("Helvetica")));
  // Pixel size rather than point size, so the font's height in pixels does not follow the screen's
  // resolution.
  font.setPixelSize(13);
  return font;
}

}  // namespace platform
