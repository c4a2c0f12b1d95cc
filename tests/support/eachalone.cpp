/*
 * Starts this same executable once for each registered test, one child after another, and reports
 * in GoogleTest's own style. The names come from GoogleTest's registry, so GoogleTest must be
 * initialised first. Failed names are gathered for the closing summary, and a single one makes the
 * exit status 1.
 */
#include "eachalone.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

namespace test {

namespace {

// As long as ctest lets a test run.
constexpr int TimeoutMs = 300'000;

QStringList testsToRun()
{
    // The total counts include disabled tests and those that a filter leaves out. Suite "Pane"
    // with test "Opens" gives "Pane.Opens".
    const testing::UnitTest *program = testing::UnitTest::GetInstance();
    QStringList names;
    for (int i = 0; i < program->total_test_suite_count(); ++i) {
        const testing::TestSuite *suite = program->GetTestSuite(i);
        for (int j = 0; j < suite->total_test_count(); ++j)
            names.append(QString("%1.%2").arg(suite->name(), suite->GetTestInfo(j)->name()));
    }
    return names;
}

void print(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    // Shows each result as its test ends, even when stdout is a pipe and thus fully buffered.
    std::fflush(stdout);
}

void print(const QString &text)
{
    print(text.toLocal8Bit());
}

// The status line, as the test program itself would have it, and the output of a failure.
bool runAlone(const QString &name, const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // The filter stands last so that it wins over one among the passed arguments.
    child.start(QCoreApplication::applicationFilePath(),
                arguments
                    + QStringList{"--gtest_filter=" + name, "--gtest_also_run_disabled_tests"});
    const bool finished = child.waitForFinished(TimeoutMs);
    if (!finished)
        child.kill();
    // After a kill, this waits for the child's end, so that the output read next is complete.
    child.waitForFinished();

    const QByteArray output = child.readAll();
    // The exit code means something only after a normal exit; a crash must count as a failure too.
    const bool passed =
        finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    // A skipped test also exits with 0, so only the output tells it apart; the summary below
    // counts it as passed.
    const QString mark = !passed                                  ? "[  FAILED  ]"
                         : output.contains("[  SKIPPED ] 1 test") ? "[  SKIPPED ]"
                                                                  : "[       OK ]";
    if (!passed)
        print(output + (finished ? "" : "Timed out.\n"));
    print(QString("%1 %2 (%3 ms)\n").arg(mark, name).arg(clock.elapsed()));
    return passed;
}

} // namespace

int runEachTestAlone(int argc, char **argv, const QStringList &arguments)
{
    // applicationFilePath() needs an application object.
    const QCoreApplication application(argc, argv);
    const QStringList names = testsToRun();
    QStringList failed;
    for (const QString &name : names) {
        if (!runAlone(name, arguments))
            failed.append(name);
    }

    print(QString("[==========] %1 tests ran, each in a process of its own.\n").arg(names.size()));
    print(QString("[  PASSED  ] %1 tests.\n").arg(names.size() - failed.size()));
    if (failed.isEmpty())
        return 0;
    print(QString("[  FAILED  ] %1 tests, listed below:\n").arg(failed.size()));
    for (const QString &name : qAsConst(failed))
        print(QString("[  FAILED  ] %1\n").arg(name));
    return 1;
}

} // namespace test
