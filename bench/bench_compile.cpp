// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "forms/form1.h"
#include "html/framesetwriter.h"
#include "layout/layoutstate.h"
#include "layoutfile/layoutfilewriter.h"
#include "platform/userdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "widgetbenchmain.h"

// Compile on the largest layouts a file can hold (32768 frames): the click on
// Compile in the main window, through the frameset writer to the clipboard and
// the message, with the repaint; the writer alone with the neighbour index
// against the plain scan, whose cost grows with the square of the frames; and
// the program's command-line compile of such files, with its CPU time and peak
// memory.

namespace {

// Answers the Open dialog with one file; messages go nowhere.
class FixedDialogs : public UserDialogs
{
public:
    QString file;
    int messages = 0;

    void message(const QString &) override { ++messages; }
    QString openFile(const FileRequest &) override { return file; }
    QString saveFile(const FileRequest &) override { return QString(); }
};

enum class Shape { Columns, Pile, QuotedPile };

// Columns: n distinct columns side by side, each a full-height frame. Pile:
// n frames of 5 by 5 twips on one spot, every one a neighbour of every other.
// QuotedPile: n full-height frames of no width at the left edge, each named
// with as many double quotes as a frame line can hold, each written as an
// entity: the longest text a layout file can ask for.
LayoutState layoutOf(Shape shape, int n)
{
    LayoutState s;
    s.Orientation = QStringLiteral("Cols");
    s.ColumnCount = 1;
    s.LastFrame = n - 1;
    s.CurrentFrame = n - 1;
    s.FrameAttributes = QStringList(n, QStringLiteral("SCROLLING=AUTO"));
    s.FrameOptions = QStringList(n, QStringLiteral("14"));
    s.FrameNames = QStringList(n, QStringLiteral("f"));
    s.FrameSources = QStringList(n, QString());
    if (shape == Shape::QuotedPile)
        s.FrameNames = QStringList(n, QString(108, u'"'));
    s.panels.resize(n);
    const float width = FrmScreen::Width / n;
    for (int k = 0; k < n; ++k) {
        FramePanel &p = s.panels[k];
        p.Visible = true;
        p.Left = shape == Shape::Columns ? k * width : 0;
        p.Top = 0;
        p.Width = shape == Shape::Columns ? width : shape == Shape::Pile ? 5 : 0;
        p.Height = shape == Shape::Pile ? 5 : FrmScreen::Height;
    }
    return s;
}

bool writeLayoutFile(const QString &path, const LayoutState &layout)
{
    QFile file(path);
    const std::optional<QByteArray> bytes = LayoutFileWriter::build(layout);
    return bytes && file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size();
}

// Opens the layout from a file through the Open command, then clicks Compile
// and lets the window repaint.
void BM_CompileClick(benchmark::State &state, Shape shape)
{
    const int n = int(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.pcw"));
    if (!writeLayoutFile(path, layoutOf(shape, n))) {
        state.SkipWithError("the layout file could not be written");
        return;
    }
    AppContext context;
    context.startUp(folder.path());
    FixedDialogs dialogs;
    dialogs.file = path;
    Form1 window(context, dialogs);
    window.show();
    window.findChild<QAbstractButton *>(QStringLiteral("ButOpen"))->click();
    if (window.editor().state().LastFrame != n - 1) {
        state.SkipWithError("the layout did not open");
        return;
    }
    auto *compile = window.findChild<QAbstractButton *>(QStringLiteral("ButCompile"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::mouseClick(compile, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    const int tags = int(QGuiApplication::clipboard()->text().count(QStringLiteral("<FRAME ")));
    if (tags != n)
        state.SkipWithError("not every frame was written exactly once");
    state.counters["frames"] = n;
}
BENCHMARK_CAPTURE(BM_CompileClick, columns, Shape::Columns)
    ->Arg(32768)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileClick, pile, Shape::Pile)->Arg(32768)->Unit(benchmark::kMillisecond);

// The writer alone on the columns layout.
void BM_Build(benchmark::State &state, FramesetWriter::Search search)
{
    const LayoutState s = layoutOf(Shape::Columns, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FramesetWriter::build(s, FramesetWriter::Variant::Compile, search));
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_Build, indexed, FramesetWriter::Search::Indexed)
    ->RangeMultiplier(4)
    ->Range(512, 32768)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_Build, scan, FramesetWriter::Search::Scan)
    ->RangeMultiplier(4)
    ->Range(512, 8192)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The program itself, "panelcrew --compile [--html5] FILE" with its output in a
// file: the CPU time (user and system) and the peak resident memory of that
// process, as the system accounts them, and the size of what it printed.
void BM_CompileCommand(benchmark::State &state, Shape shape, bool html5)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.pcw"));
    const QByteArray outPath = folder.filePath(QStringLiteral("out.html")).toLocal8Bit();
    if (!writeLayoutFile(path, layoutOf(shape, int(state.range(0))))) {
        state.SkipWithError("the layout file could not be written");
        return;
    }
    const QByteArray file = path.toLocal8Bit();
    double cpu = 0;
    long peakKiB = 0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            const int out = open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            const char *arguments[] = {PANELCREW_PROGRAM, "--compile", file.constData(),
                                       html5 ? "--html5" : nullptr, nullptr};
            execv(PANELCREW_PROGRAM, const_cast<char **>(arguments));
            _exit(127);
        }
        int status = 0;
        rusage usage {};
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
            || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the compile command failed");
            return;
        }
        const double seconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        state.SetIterationTime(seconds);
        cpu += seconds;
        peakKiB = std::max(peakKiB, long(usage.ru_maxrss));
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = double(peakKiB) / 1024.0;
    state.counters["output_MB"] = double(QFileInfo(QString::fromLocal8Bit(outPath)).size()) / 1e6;
}
BENCHMARK_CAPTURE(BM_CompileCommand, hostile_frameset, Shape::QuotedPile, false)
    ->Arg(32768)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileCommand, hostile_html5, Shape::QuotedPile, true)
    ->Arg(32768)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileCommand, columns_html5, Shape::Columns, true)
    ->Arg(32768)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
