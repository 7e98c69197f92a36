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
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

// Compile on the largest layouts a file can hold (32768 frames): the click on
// Compile in the main window, through the frameset writer to the clipboard and
// the message, with the repaint; and the writer alone with the neighbour index
// against the plain scan, whose cost grows with the square of the frames.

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

enum class Shape { Columns, Pile };

// Columns: n distinct columns side by side, each a full-height frame. Pile:
// n frames of 5 by 5 twips on one spot, every one a neighbour of every other.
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
    s.panels.resize(n);
    const float width = FrmScreen::Width / n;
    for (int k = 0; k < n; ++k) {
        FramePanel &p = s.panels[k];
        p.Visible = true;
        p.Left = shape == Shape::Columns ? k * width : 0;
        p.Top = 0;
        p.Width = shape == Shape::Columns ? width : 5;
        p.Height = shape == Shape::Columns ? FrmScreen::Height : 5;
    }
    return s;
}

// Opens the layout from a file through the Open command, then clicks Compile
// and lets the window repaint.
void BM_CompileClick(benchmark::State &state, Shape shape)
{
    const int n = int(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.pcw"));
    {
        QFile file(path);
        const std::optional<QByteArray> bytes = LayoutFileWriter::build(layoutOf(shape, n));
        if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
            state.SkipWithError("the layout file could not be written");
            return;
        }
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

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
