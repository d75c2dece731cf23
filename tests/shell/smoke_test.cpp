#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

// Starts the real program offscreen with a private home, lets it come up and
// stops it by its process id.
TEST(Smoke, ProgramStartsAndRunsUntilStopped) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QStringLiteral(MARLET_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  // The start-up has run: a first start writes the preference file. A busy
  // machine (the whole suite at once, under the sanitizers) may take a while.
  const QString preferences = home.filePath(QStringLiteral("share/Marlet Preferences"));
  for (int waited = 0; waited < 60000 && !QFileInfo::exists(preferences); waited += 100)
    if (program.waitForFinished(100)) break;
  EXPECT_TRUE(QFileInfo::exists(preferences));
  // ...and the program runs on with its windows up (stopped by its own id only).
  ASSERT_FALSE(program.waitForFinished(1000)) << program.readAll().toStdString();
  ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
  EXPECT_TRUE(program.waitForFinished(10000));
}
