// Runs this dialog, Qt's and a bare listing in turn on the same folders, each time in a new
// process, and prints the medians side by side with their ratios; then the first window of this
// dialog held to two cores, over a short and a long folder in turn, as on a small laptop. It needs
// a display; scripts/bench gives it one. "bench_compare two-cores" measures the two cores
// alone.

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

constexpr int PatienceMs = 600'000; // Qt's dialog takes minutes over a million files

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

// The cores that a small machine has, held to by taskset.
const QString TwoCores = QStringLiteral("0-1");

Figures runOnce(const QString &program, const QString &folder, int rows, const QString &cores = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    const QString path = QCoreApplication::applicationDirPath() + '/' + program;
    if (cores.isEmpty())
        process.start(path, {folder, QString::number(rows)});
    else
        process.start("taskset", {"-c", cores, path, folder, QString::number(rows)});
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

// The bare listing reads each entry's status and nothing else: what no dialog can do without.
enum Contender { Ours, Qt, Bare, ContenderCount };
using Results = std::array<Figures, ContenderCount>;
const char *const Programs[ContenderCount] = {"compare_vesk", "compare_qt", "compare_bare"};

struct FolderSize
{
    int files;
    int rounds;
};

Results measure(const QString &folder, int rows, int rounds)
{
    std::array<std::vector<Figures>, ContenderCount> runs;
    for (int round = 0; round < rounds; ++round) {
        for (int contender = 0; contender < ContenderCount; ++contender)
            runs[contender].push_back(runOnce(Programs[contender], folder, rows));
    }
    Results results;
    for (int contender = 0; contender < ContenderCount; ++contender)
        results[contender] = medians(runs[contender]);
    return results;
}

void printHeader()
{
    std::printf("%10s %-20s %11s %12s %13s %8s %9s\n", "files", "median of each", "veskpicker",
                "QFileDialog", "bare listing", "ours/Qt", "ours/bare");
}

void print(const FolderSize &size, const Results &results)
{
    const char *const titles[] = {"all rows shown (s)", "longest freeze (s)", "peak memory (MB)"};
    for (int figure = 0; figure < FigureCount; ++figure) {
        const double ours = results[Ours][figure];
        const double bare = results[Bare][figure];
        const QString files = figure == 0 ? QString("%L1").arg(size.files) : QString();
        std::printf("%10s %-20s %11.3f %12.3f ", qPrintable(files), titles[figure], ours,
                    results[Qt][figure]);
        if (figure == FreezeSeconds)
            std::printf("%13s %8.2f %9s\n", "", ours / results[Qt][figure], "");
        else
            std::printf("%13.3f %8.2f %9.2f\n", bare, ours / results[Qt][figure], ours / bare);
    }
    std::fflush(stdout);
}

// What each row costs beyond the first ones: the growth of the peak between two sizes.
void printBytesPerRow(const FolderSize &small, const Results &atSmall, const FolderSize &large,
                      const Results &atLarge)
{
    double bytes[ContenderCount];
    for (int contender = 0; contender < ContenderCount; ++contender) {
        const double megabytes = atLarge[contender][Megabytes] - atSmall[contender][Megabytes];
        // A program that holds no rows grows by nothing but noise.
        bytes[contender] = std::max(0.0, megabytes * 1024 * 1024 / (large.files - small.files));
    }
    const QString range = QString("%L1-%L2").arg(small.files).arg(large.files);
    std::printf("%10s %-20s %11.0f %12.0f %13.0f %8.2f\n", "", "bytes per further row", bytes[Ours],
                bytes[Qt], bytes[Bare], bytes[Ours] / bytes[Qt]);
    std::printf("%10s (between %s files)\n", "", qPrintable(range));
    std::fflush(stdout);
}

// The longest freeze of the first window on two cores, over each folder in turn in every round, so
// that a machine whose load changes meanwhile weighs on both alike.
void printOnTwoCores(const std::vector<FolderSize> &sizes, const QStringList &folders, int rounds)
{
    std::vector<std::vector<Figures>> runs(sizes.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < sizes.size(); ++i)
            runs[i].push_back(runOnce(Programs[Ours], folders[int(i)], sizes[i].files, TwoCores));
    }
    std::printf("\nThe first window on two cores (taskset -c %s), %d rounds\n",
                qPrintable(TwoCores), rounds);
    std::printf("%10s %-20s %11s %11s\n", "files", "longest freeze (s)", "median", "worst");
    for (size_t i = 0; i < sizes.size(); ++i) {
        const double median = medians(runs[i])[FreezeSeconds];
        const double worst = std::max_element(runs[i].cbegin(), runs[i].cend(),
                                              [](const Figures &a, const Figures &b) {
                                                  return a[FreezeSeconds] < b[FreezeSeconds];
                                              })
                                 ->at(FreezeSeconds);
        std::printf("%10s %-20s %11.3f %11.3f\n", qPrintable(QString("%L1").arg(sizes[i].files)),
                    "", median, worst);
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

    // The big folders lie below the temporary folder, which the benchmark's caller chooses.
    const FolderSize sizes[] = {{100, 15}, {100'000, 5}, {1'000'000, 3}};
    constexpr int TwoCoreRounds = 15;
    QStringList folders;
    if (application.arguments().value(1) == "two-cores") {
        for (const FolderSize &size : {sizes[0], sizes[1]})
            folders.append(largeFolder(home.filePath(QString::number(size.files)), size.files));
        printOnTwoCores({sizes[0], sizes[1]}, folders, TwoCoreRounds);
        for (const QString &folder : std::as_const(folders))
            QDir(folder).removeRecursively();
        return 0;
    }
    std::vector<Results> results;
    printHeader();
    for (const FolderSize &size : sizes) {
        folders.append(largeFolder(home.filePath(QString::number(size.files)), size.files));
        results.push_back(measure(folders.constLast(), size.files, size.rounds));
        print(size, results.back());
    }
    printBytesPerRow(sizes[1], results[1], sizes[2], results[2]);
    printOnTwoCores({sizes[0], sizes[1]}, folders.mid(0, 2), TwoCoreRounds);
    for (const QString &folder : std::as_const(folders))
        QDir(folder).removeRecursively();
}
