// The name the business log's export suggests: a file the file system takes,
// never a hidden one.

#include <gtest/gtest.h>

#include <QString>

#include "model/rules/BusinessLog.h"

TEST(BusinessLogFileName, FitsTheFileSystemAndIsNeverHidden) {
  const struct {
    const char* name;
    QString company, suggested;
  } rows[] = {
      {"a plain name", "Revov Adiduvira", "Revov Adiduvira Log.txt"},
      {"no name", "", " Log.txt"},
      {"a dot first", ".Hidden Co", "Hidden Co Log.txt"},
      {"dots only", "..", " Log.txt"},
      {"a path", "../../etc/passwd", "-..-etc-passwd Log.txt"},
      {"a right-to-left override", QString::fromUtf8("\xE2\x80\xAE" "Co LTR"), "Co LTR Log.txt"},
      // The settings take a name of 255 characters; a file the game saves
      // over takes 248 bytes.
      {"255 letters", QString(255, u'n'), QString(240, u'n') + " Log.txt"},
      {"255 letters of two bytes", QString(255, u'\u00F1'), QString(120, u'\u00F1') + " Log.txt"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const QString name = Rules::LogFileName(r.company);
    EXPECT_EQ(name, r.suggested);
    EXPECT_LE(name.toUtf8().size(), 248);
  }
}
