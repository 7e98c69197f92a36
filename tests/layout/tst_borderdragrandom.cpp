// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/borderdrag.h"
#include "layout/layouteditor.h"

#include "randomlayouts.h"
#include "tilingcheck.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

// Random layouts built with the editor's own commands, then random pointer
// events: presses, moves near borders and far away, moves from other panels,
// huge and non-finite positions, lost and repeated releases. After every event
// the frames must still tile the drawing area and no frame the drag touched
// may be under its limit.
class TestBorderDragRandom : public QObject
{
    Q_OBJECT

private slots:
    void tilingSurvivesAnyPointer_data();
    void tilingSurvivesAnyPointer();
};

namespace {

struct Rng
{
    QRandomGenerator gen;
    int below(int n) { return int(gen.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }
    float between(float lo, float hi) { return lo + float(gen.generateDouble()) * (hi - lo); }
};

void buildLayout(LayoutEditor &editor, Rng &rng)
{
    LayoutState &s = editor.state();
    const bool columns = rng.chance(50);
    s.Orientation = columns ? QStringLiteral("Cols") : QStringLiteral("Rows");
    s.ColumnCount = columns ? qint16(1 + rng.below(5)) : 0;
    s.RowCount = columns ? 0 : qint16(1 + rng.below(5));
    editor.createLayout();
    const int edits = rng.below(12);
    for (int i = 0; i < edits; ++i) {
        const int k = rng.below(s.LastFrame + 1);
        const FramePanel &p = s.panel(k);
        editor.mouseDown(k, p.Width / 2, p.Height / 2);
        if (editor.controls().isEnabled(QStringLiteral("AddFrame")) && rng.chance(80))
            editor.addFrameClick();
        else if (editor.controls().isEnabled(QStringLiteral("ButRemove")))
            editor.removeFrameClick();
    }
}

// A coordinate along one axis of the current frame: mostly in or near a border
// zone, sometimes anywhere, rarely absurd.
float coordinate(Rng &rng, float size)
{
    const int pick = rng.below(100);
    if (pick < 30)
        return rng.between(-150, 150);
    if (pick < 60)
        return size + rng.between(-150, 150);
    if (pick < 75)
        return rng.between(-600, size + 600);
    if (pick < 85)
        return rng.between(-7000, 7000);
    if (pick < 92)
        return rng.between(-3e4f, 3e4f);
    const float absurd[] = {1e9f,
                            -1e9f,
                            3e38f,
                            -3e38f,
                            std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            32767.5f,
                            -32768.5f};
    return absurd[rng.below(int(std::size(absurd)))];
}

// A size the drag changed must be within the limit (whole twips, halves to
// even), unless the frame started smaller and was only made larger.
QString limitFault(const LayoutState &s, const QVector<FramePanel> &start)
{
    for (int k = 0; k <= s.LastFrame; ++k) {
        const FramePanel &p = s.panel(k);
        const FramePanel &o = start[k];
        if (p.Width != o.Width && p.Width < BorderDrag::MinWidth - 0.5f - TilingSlack
            && p.Width < o.Width)
            return QStringLiteral("frame %1 width %2").arg(k).arg(p.Width);
        if (p.Height != o.Height && p.Height < BorderDrag::MinHeight - 0.5f - TilingSlack
            && p.Height < o.Height)
            return QStringLiteral("frame %1 height %2").arg(k).arg(p.Height);
    }
    return QString();
}

} // namespace

void TestBorderDragRandom::tilingSurvivesAnyPointer_data()
{
    seedRows({1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 20240601u, 987654321u});
}

void TestBorderDragRandom::tilingSurvivesAnyPointer()
{
    QFETCH(quint32, seed);
    Rng rng {QRandomGenerator(seed)};
    int moved = 0;
    for (int layout = 0; layout < 40; ++layout) {
        LayoutEditor editor;
        buildLayout(editor, rng);
        const LayoutState &s = editor.state();
        QString fault = tilingFault(s);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("built layout: ") + fault));
        const QVector<FramePanel> start = s.panels;
        BorderDrag drag(editor);

        for (int event = 0; event < 400; ++event) {
            const QVector<FramePanel> before = s.panels;
            const int kind = rng.below(100);
            QString what;
            if (kind < 10) {
                const int k = rng.below(s.LastFrame + 1);
                const FramePanel &p = s.panel(k);
                const float x = coordinate(rng, p.Width);
                const float y = coordinate(rng, p.Height);
                what = QStringLiteral("press %1 %2 %3").arg(k).arg(x).arg(y);
                // A press arrives only with the pointer over the panel.
                editor.mouseDown(k, std::clamp(x, 0.f, p.Width), std::clamp(y, 0.f, p.Height));
            } else if (kind < 16) {
                what = QStringLiteral("up");
                drag.mouseUp();
            } else {
                const int k = rng.chance(85) ? s.CurrentFrame : rng.below(s.LastFrame + 1);
                const int button = rng.chance(85) ? 1 : rng.below(4);
                const FramePanel &p = s.panel(k);
                const float x = coordinate(rng, p.Width);
                const float y = coordinate(rng, p.Height);
                what = QStringLiteral("move %1 %2 %3 %4").arg(k).arg(button).arg(x).arg(y);
                drag.mouseMove(k, button, x, y);
            }
            fault = tilingFault(s);
            if (fault.isEmpty())
                fault = limitFault(s, start);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("layout %1 event %2 (%3): %4")
                                    .arg(layout)
                                    .arg(event)
                                    .arg(what, fault)));
            for (int k = 0; k <= s.LastFrame; ++k) {
                if (s.panels[k].Left != before[k].Left || s.panels[k].Top != before[k].Top
                    || s.panels[k].Width != before[k].Width
                    || s.panels[k].Height != before[k].Height) {
                    ++moved;
                    break;
                }
            }
        }
    }
    // The events must really drag borders, or the checks above prove nothing.
    QVERIFY2(moved > 500, qPrintable(QStringLiteral("only %1 events moved a border").arg(moved)));
}

QTEST_GUILESS_MAIN(TestBorderDragRandom)
#include "tst_borderdragrandom.moc"
