// Runs this dialog and Qt's in turn on the same folders, each time in a new process, and prints the
// medians and their ratios. It needs a display; scripts/bench gives it one.

#include "../support/largefolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int PatienceMs = 120'000;

enum Figure { Seconds, FreezeSeconds, Megabytes, FigureCount };
using Figures = std::array<double, FigureCount>;

QByteArray nextLine(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(PatienceMs))
            qFatal("%s did not show its rows", qPrintable(process.program()));
    }
    return process.readLine().trimmed();
}

Figures runOnce(const QString &program, const QString &folder, int rows)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program,
                  {folder, QString::number(rows)});
    nextLine(process);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const QByteArrayList report = nextLine(process).split(' ');
    process.waitForFinished();
    return {seconds, report.value(0).toDouble(), report.value(1).toDouble()};
}

Figures medians(std::vector<Figures> runs)
{
    Figures result{};
    for (int figure = 0; figure < FigureCount; ++figure) {
        std::sort(runs.begin(), runs.end(),
                  [figure](const Figures &a, const Figures &b) { return a[figure] < b[figure]; });
        result[figure] = runs[runs.size() / 2][figure];
    }
    return result;
}

void compare(const QString &folder, int rows, int rounds)
{
    std::vector<Figures> ourRuns;
    std::vector<Figures> qtRuns;
    for (int round = 0; round < rounds; ++round) {
        ourRuns.push_back(runOnce("compare_vesk", folder, rows));
        qtRuns.push_back(runOnce("compare_qt", folder, rows));
    }

    const Figures ours = medians(ourRuns);
    const Figures qt = medians(qtRuns);
    const char *const titles[] = {"all rows shown (s)", "longest freeze (s)", "peak memory (MB)"};
    std::printf("\n%d files, median of %d\n%22s %12s %12s %8s\n", rows, rounds, "", "veskpicker",
                "QFileDialog", "ratio");
    for (int figure = 0; figure < FigureCount; ++figure) {
        std::printf("%22s %12.3f %12.3f %8.2f\n", titles[figure], ours[figure], qt[figure],
                    ours[figure] / qt[figure]);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir home;
    QDir(home.path()).mkdir("profile");
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(variable);
    for (const char *variable : {"HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));

    compare(largeFolder(home.filePath("small"), 100), 100, 15);
    compare(largeFolder(home.filePath("large"), 100'000), 100'000, 5);
}
