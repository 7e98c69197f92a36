// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/borderdrag.h"
#include "layout/layouteditor.h"

#include "gridlayout.h"

#include <benchmark/benchmark.h>

// Cost of one panel mouse-move event on a layout of 60 frames: lists rebuilt,
// hover test or drag step, percentages. It must stay far below one screen frame.

namespace {

// Right border of a frame in the middle column, moved 20 twips back and forth:
// its column and the whole next column follow every event.
void BM_DragMoveCols60(benchmark::State &state)
{
    LayoutEditor editor;
    buildGrid(editor, true);
    BorderDrag drag(editor);
    const int c = 2 * PerLine + 5;
    const float w = editor.state().panel(c).Width;
    const float y = editor.state().panel(c).Height / 2;
    editor.mouseDown(c, w - 50, y);
    drag.mouseMove(c, 1, w - 40, y);
    if (!editor.drag().Dragging || editor.state().panel(c).Width == w) {
        state.SkipWithError("the drag did not start");
        return;
    }
    float x = w - 40;
    for (auto _ : state) {
        x = (x == w - 40) ? w - 60 : w - 40;
        drag.mouseMove(c, 1, x, y);
        benchmark::DoNotOptimize(editor.state().panels.constData());
    }
    if (editor.state().panel(c + PerLine).Left
        != editor.state().panel(c).Left + editor.state().panel(c).Width)
        state.SkipWithError("the next column did not follow");
}
BENCHMARK(BM_DragMoveCols60);

// Top border of a frame in the middle row, moved 20 twips up and down: its row
// and the whole row above follow every event.
void BM_DragMoveRows60(benchmark::State &state)
{
    LayoutEditor editor;
    buildGrid(editor, false);
    BorderDrag drag(editor);
    const int c = 2 * PerLine + 5;
    const float x = editor.state().panel(c).Width / 2;
    const float top = editor.state().panel(c).Top;
    editor.mouseDown(c, x, 50);
    drag.mouseMove(c, 1, x, -20);
    if (!editor.drag().Dragging || editor.state().panel(c).Top == top) {
        state.SkipWithError("the drag did not start");
        return;
    }
    float y = -20;
    for (auto _ : state) {
        y = -y;
        drag.mouseMove(c, 1, x, y);
        benchmark::DoNotOptimize(editor.state().panels.constData());
    }
}
BENCHMARK(BM_DragMoveRows60);

// Hovering over a border without a button: lists and hover test only.
void BM_HoverMoveCols60(benchmark::State &state)
{
    LayoutEditor editor;
    buildGrid(editor, true);
    BorderDrag drag(editor);
    const int c = 2 * PerLine + 5;
    const float w = editor.state().panel(c).Width;
    const float y = editor.state().panel(c).Height / 2;
    editor.mouseDown(c, w / 2, y);
    float x = w - 40;
    for (auto _ : state) {
        x = (x == w - 40) ? w / 2 : w - 40;
        drag.mouseMove(c, 0, x, y);
        benchmark::DoNotOptimize(editor.drag().PointerShape);
    }
}
BENCHMARK(BM_HoverMoveCols60);

} // namespace
