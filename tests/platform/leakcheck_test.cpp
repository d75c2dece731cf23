// The test programs check for leaks: a test that leaks fails.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

// Run only by the test below, in a program of its own.
TEST(LeakCheck, DISABLED_LeaksOnPurpose) {
  volatile int* lost = new int[16];
  lost = nullptr;
  (void)lost;
}

TEST(LeakCheck, ALeakFailsItsTest) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "built without the sanitizers";
#endif
  QProcess program;
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LeakCheck.DISABLED_LeaksOnPurpose"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
  ASSERT_TRUE(program.waitForFinished(60000));
  const QByteArray output = program.readAll();
  EXPECT_NE(program.exitCode(), 0);
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << "the test itself passed";
  EXPECT_TRUE(output.contains("LeakSanitizer: detected memory leaks")) << output.toStdString();
  EXPECT_TRUE(output.contains("64 byte(s) leaked in 1 allocation(s)")) << "and only its own leak";
}
