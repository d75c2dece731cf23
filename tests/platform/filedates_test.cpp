#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileDates.h"

TEST(FileDates, AFileMadeNowIsDatedTodayInLocalTime) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("Autumn Term.marlet"));
  const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK");
  }
  const QDateTime after = QDateTime::currentDateTime().addSecs(2);

  const QDateTime made = platform::fileCreationDate(path);
  ASSERT_TRUE(made.isValid());
  // The open command reads the year and the day of the year off this date:
  // they must be those of the player's own calendar.
  EXPECT_EQ(made.timeSpec(), Qt::LocalTime);
  EXPECT_GE(made, before);
  EXPECT_LE(made, after);

  EXPECT_FALSE(platform::fileCreationDate(folder.filePath(QStringLiteral("Not There.marlet"))).isValid());
}
