// The font names of the windows and the print-outs are drawn in the
// Liberation families whatever else the machine has installed (run the suite
// with FONTCONFIG_FILE naming a configuration that adds DejaVu or the URW
// fonts to see it hold).

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/Fonts.h"

namespace {

TEST(FontFamily, EveryNameTheProgramUsesIsDrawnInItsLiberationFamily) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"Courier", "Liberation Mono"},  {"Times", "Liberation Serif"},  {"times", "Liberation Serif"},
      {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"}, {"arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"},
  };
  for (const auto& c : cases) {
    for (const bool bold : {false, true}) {
      for (const bool italic : {false, true}) {
        QFont font(platform::FontFamily(QString::fromLatin1(c.name)));
        font.setPixelSize(12);
        font.setBold(bold);
        font.setItalic(italic);
        const QFontInfo drawn(font);
        const std::string what = std::string(c.name) + (bold ? " bold" : "") + (italic ? " italic" : "");
        EXPECT_EQ(drawn.family(), QString::fromLatin1(c.family)) << what << "; fonts-liberation is needed";
        EXPECT_TRUE(drawn.exactMatch()) << what << ": asked for by its own family, not left to the desktop's fallback";
        EXPECT_EQ(drawn.bold(), bold) << what;
        EXPECT_EQ(drawn.italic(), italic) << what;
      }
    }
  }
}

TEST(FontFamily, OtherNamesAreLeftAsTheyAre) {
  for (const char* name : {"Liberation Sans", "Courier New", "Times Roman", "", "DejaVu Sans"})
    EXPECT_EQ(platform::FontFamily(QString::fromLatin1(name)), QString::fromLatin1(name));
}

// The families keep the metrics the windows and sheets are laid out for:
// Courier's every character is 0.6 of the size wide, and Helvetica, the
// system font, sets "Ledger" as Helvetica does.
TEST(FontFamily, TheFamiliesHaveTheMetricsOfTheFontsTheyDraw) {
  QFont courier(platform::FontFamily(QStringLiteral("Courier")));
  courier.setPixelSize(100);
  courier.setHintingPreference(QFont::PreferNoHinting);
  EXPECT_DOUBLE_EQ(QFontMetricsF(courier).horizontalAdvance(QStringLiteral("Ledger")), 360.0);

  const QFont system = platform::SystemFont();
  EXPECT_EQ(system.pixelSize(), 13);
  EXPECT_EQ(QFontInfo(system).family(), QStringLiteral("Liberation Sans"));
  QFont helvetica = system;
  helvetica.setPixelSize(1000);
  helvetica.setHintingPreference(QFont::PreferNoHinting);
  helvetica.setKerning(false);
  // L 556, e 556, d 556, g 556, e 556, r 333 thousandths of the size.
  EXPECT_NEAR(QFontMetricsF(helvetica).horizontalAdvance(QStringLiteral("Ledger")), 3113.0, 1.0);
}

}  // namespace
