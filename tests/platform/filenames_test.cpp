// Suggested file names made from a company name.

#include <gtest/gtest.h>

#include "platform/FileNames.h"

TEST(FileNameFrom, SlashesAndControlCharactersBecomeDashesOnly) {
  const struct {
    QString text, name;
  } rows[] = {
      {"Revov Adiduvira", "Revov Adiduvira"},
      {"", ""},
      {" ", " "},
      {"A/B", "A-B"},
      {"../../etc/passwd", "..-..-etc-passwd"},
      {"Tab\tLine\nReturn\rNul" + QString(QChar(0)) + "Del\x7f", "Tab-Line-Return-Nul-Del-"},
      {QString::fromUtf8("Café \\ Ünïcode: *?"), QString::fromUtf8("Café \\ Ünïcode: *?")},
  };
  for (const auto& r : rows) EXPECT_EQ(platform::fileNameFrom(r.text), r.name) << r.text.toStdString();
}
