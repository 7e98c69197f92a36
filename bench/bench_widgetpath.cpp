// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "forms/form1.h"
#include "layout/layouteditor.h"
#include "layout/panelarea.h"
#include "layoutfile/layoutfilewriter.h"

#include "../tests/support/scripteddialogs.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <benchmark/benchmark.h>

#include "widgetbenchmain.h"

#include <memory>

// One mouse-move event on the real main window with 60 frames: Qt's delivery to
// the drawing area, the layout rules, the window mirroring the new state and,
// where the name says so, the repaint of what changed. The layout is opened
// from a file through the Open command, so the panels carry whatever a user's
// opened layout carries.

namespace {

constexpr int Columns = 5;
constexpr int PerColumn = 12;
// Frame 29: the sixth frame of the middle column.
constexpr int Dragged = 2 * PerColumn + 5;

// Five columns of twelve frames, as a layout file holds them.
QByteArray gridFile()
{
    LayoutState s;
    s.Orientation = QStringLiteral("Cols");
    s.ColumnCount = Columns;
    const int count = Columns * PerColumn;
    s.LastFrame = count - 1;
    s.FrameAttributes = QStringList(count, QStringLiteral("SCROLLING=AUTO"));
    s.FrameOptions = QStringList(count, QStringLiteral("14"));
    s.FrameNames = QStringList(count, QString());
    s.FrameSources = QStringList(count, QString());
    s.panels.resize(count);
    const float width = FrmScreen::Width / Columns;
    const float height = FrmScreen::Height / PerColumn;
    for (int col = 0; col < Columns; ++col) {
        for (int cell = 0; cell < PerColumn; ++cell) {
            FramePanel &p = s.panels[col * PerColumn + cell];
            p.Visible = true;
            p.Left = col * width;
            p.Width = width;
            p.Top = cell * height;
            p.Height = height;
        }
    }
    return LayoutFileWriter::build(s).value_or(QByteArray());
}

// A shown main window that has opened the 60-frame layout.
struct Window
{
    QTemporaryDir dir;
    AppContext context;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> form;

    Q_NEVER_INLINE bool open()
    {
        context.startUp(dir.path());
        context.FirstRun = false;
        form = std::make_unique<Form1>(context, dialogs);
        form->Form_Load();
        form->showActivated();
        const QString path = dir.filePath(QStringLiteral("grid.pcw"));
        QFile file(path);
        const QByteArray bytes = gridFile();
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly)
            || file.write(bytes) != bytes.size())
            return false;
        file.close();
        dialogs.openAnswers = {path};
        form->ButOpen_Click();
        drain();
        return form->editor().state().frameCount() == Columns * PerColumn;
    }

    // Opens it, or says why not; then the dragged frame's panel and a height
    // halfway down it, where the pointer goes.
    bool openOrSkip(benchmark::State &state)
    {
        if (!open()) {
            state.SkipWithError("the layout did not open");
            return false;
        }
        area = form->panelArea();
        y = panel().y() + panel().height() / 2;
        return true;
    }

    const QRect &panel() const { return form->panels().at(Dragged).geometry; }

    QWidget *area = nullptr;
    int y = 0;

    // Everything the event left queued: the repaint, and what it sends on.
    // Out of line, so an instruction profile can count it per event.
    Q_NEVER_INLINE static void drain() { QCoreApplication::processEvents(); }
};

// A move event as QTest delivers one: spontaneous, straight to the widget under
// the pointer (the drawing area), with the buttons held.
Q_NEVER_INLINE void move(QWidget *widget, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(widget, &event);
}

// Presses near the right border of the dragged frame and starts the drag; the
// pointer then swings two pixels either way, so the border moves every event.
template<bool Repaint> void dragMove(benchmark::State &state)
{
    Window window;
    if (!window.openOrSkip(state))
        return;
    QWidget *area = window.area;
    const int y = window.y;
    const int x = window.panel().right() - 2;
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    move(area, QPoint(x + 1, y), Qt::LeftButton);
    if (!window.form->editor().drag().Dragging) {
        state.SkipWithError("the drag did not start");
        return;
    }
    Window::drain();
    int pos = x + 1;
    for (auto _ : state) {
        pos = pos == x + 1 ? x - 3 : x + 1;
        move(area, QPoint(pos, y), Qt::LeftButton);
        if constexpr (Repaint)
            Window::drain();
    }
    const int width = window.panel().width();
    pos = pos == x + 1 ? x - 3 : x + 1;
    move(area, QPoint(pos, y), Qt::LeftButton);
    if (window.panel().width() == width)
        state.SkipWithError("the border did not follow the pointer");
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(pos, y));
    Window::drain();
}

void BM_WindowDragMove60(benchmark::State &state)
{
    dragMove<false>(state);
}
BENCHMARK(BM_WindowDragMove60);

void BM_WindowDragMoveRepaint60(benchmark::State &state)
{
    dragMove<true>(state);
}
BENCHMARK(BM_WindowDragMoveRepaint60);

// The pointer moves inside a frame without a button, away from its borders:
// the hover test runs and nothing on the screen changes.
void BM_WindowHoverMove60(benchmark::State &state)
{
    Window window;
    if (!window.openOrSkip(state))
        return;
    const int middle = window.panel().x() + window.panel().width() / 2;
    QTest::mouseClick(window.area, Qt::LeftButton, Qt::NoModifier, QPoint(middle, window.y));
    Window::drain();
    const QPoint left(middle - 2, window.y);
    const QPoint right(middle + 2, window.y);
    bool toRight = false;
    for (auto _ : state) {
        toRight = !toRight;
        move(window.area, toRight ? right : left, Qt::NoButton);
    }
    Window::drain();
}
BENCHMARK(BM_WindowHoverMove60);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
