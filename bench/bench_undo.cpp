// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "forms/form1.h"
#include "layout/borderdrag.h"
#include "layout/layouthistory.h"

#include "../tests/support/scripteddialogs.h"
#include "gridlayout.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

// Undo on a layout of 60 frames: the snapshot every step takes, and Ctrl+Z and
// Ctrl+Y pressed on the real main window with the repaint of what came back.

namespace {

constexpr int Dragged = 2 * PerLine + 5; // in the middle column

// The right border of the dragged frame moved 300 twips as one step: its
// column and the next one change.
bool dragOneStep(LayoutEditor &editor, LayoutHistory &history)
{
    const FramePanel p = editor.state().panel(Dragged);
    const float x = p.Width - 50;
    const float y = p.Height / 2;
    editor.mouseDown(Dragged, x, y);
    history.beginSpan();
    BorderDrag drag(editor);
    for (int step = 1; step <= 3; ++step)
        drag.mouseMove(Dragged, BorderDrag::LeftButton, x + 100 * step, y);
    drag.mouseUp();
    history.endSpan();
    return history.undoCount() == 1;
}

// The snapshot taken before each step, and the comparison after it that keeps
// or drops it: an option click on the selected frame.
void BM_Snapshot60(benchmark::State &state)
{
    LayoutEditor editor;
    buildGrid(editor, true);
    editor.mouseDown(Dragged, 100, 100);
    LayoutHistory history(editor);
    int option = 1;
    for (auto _ : state) {
        option = option == 1 ? 2 : 1;
        history.step([&] { editor.clickOption(option); });
    }
    benchmark::DoNotOptimize(history.undoCount());
}
BENCHMARK(BM_Snapshot60);

// Ctrl+Z then Ctrl+Y on the shown main window, each followed by the repaint.
void BM_WindowUndoRedo60(benchmark::State &state)
{
    QTemporaryDir dir;
    AppContext context;
    context.startUp(dir.path());
    context.FirstRun = false;
    ScriptedDialogs dialogs;
    Form1 form(context, dialogs);
    form.Form_Load();
    form.showActivated();
    buildGrid(form.editor(), true);
    form.syncFromEditor();
    if (!dragOneStep(form.editor(), form.history())) {
        state.SkipWithError("the drag made no step");
        return;
    }
    form.syncFromEditor();
    QCoreApplication::processEvents();
    const float dragged = form.editor().state().panel(Dragged).Width;
    for (auto _ : state) {
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    if (form.editor().state().panel(Dragged).Width != dragged || form.history().undoCount() != 1)
        state.SkipWithError("the keys did not undo and redo the drag");
}
BENCHMARK(BM_WindowUndoRedo60);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
