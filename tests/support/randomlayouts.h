// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/borderdrag.h"
#include "layout/layouteditor.h"
#include "layoutfixtures.h"

#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <initializer_list>

// The rows of a randomised test: one per seed, so a failure names the seed
// that reproduces it.
inline void seedRows(std::initializer_list<quint32> seeds)
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Layouts as a user makes them: New with any orientation and count, then
// selections, Adds, Removes and border drags. Pointer positions are fractional
// twips, as a panel at a fractional place reports them, so the geometry takes
// values a whole-twip drag never would.
class RandomLayouts
{
public:
    explicit RandomLayouts(quint32 seed)
        : m_rng(seed)
    {
    }

    int below(int n) { return int(m_rng.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }
    float between(float lo, float hi) { return lo + float(m_rng.generateDouble()) * (hi - lo); }

    void build(LayoutEditor &editor, int edits)
    {
        const bool columns = chance(50);
        newLayout(editor, columns ? QStringLiteral("Cols") : QStringLiteral("Rows"), 1 + below(5));
        LayoutState &s = editor.state();
        BorderDrag drag(editor);
        for (int i = 0; i < edits; ++i) {
            const int k = below(s.LastFrame + 1);
            const float w = s.panel(k).Width;
            const float h = s.panel(k).Height;
            editor.mouseDown(k, w / 2, h / 2);
            const int pick = below(100);
            if (pick < 35 && editor.controls().isEnabled(QStringLiteral("AddFrame"))) {
                editor.addFrameClick();
            } else if (pick < 45 && editor.controls().isEnabled(QStringLiteral("ButRemove"))) {
                editor.removeFrameClick();
            } else {
                // A press inside one of the four border zones, then a few moves.
                const float x = chance(50) ? between(0, 90) : w - between(0, 90);
                const float y = chance(50) ? between(0, 90) : h - between(0, 90);
                const bool across = chance(50);
                float px = across ? x : w / 2;
                float py = across ? h / 2 : y;
                editor.mouseDown(k, px, py);
                for (int step = 0; step < 3; ++step) {
                    px += across ? between(-400, 400) : 0;
                    py += across ? 0 : between(-300, 300);
                    drag.mouseMove(k, BorderDrag::LeftButton, px, py);
                }
                drag.mouseUp();
            }
        }
    }

    // A text of up to `length` characters from `alphabet`, starting with a
    // letter so the name rule leaves it alone.
    QString text(int length, const QString &alphabet)
    {
        const int n = below(length + 1);
        QString t;
        for (int i = 0; i < n; ++i)
            t += i == 0 ? QChar(u'a' + below(26)) : alphabet.at(below(int(alphabet.size())));
        return t;
    }

private:
    QRandomGenerator m_rng;
};
