// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"
#include "layout/layoutstate.h"

#include "layoutfixtures.h"
#include "randomlayouts.h"

#include <QRegularExpression>
#include <QTest>

// How the frameset walks find frames: each frame written at most once per
// build, the index finding exactly what the plain scan finds, and layouts made
// with the editor written as they always were.
class TestFramesetWalk : public QObject
{
    Q_OBJECT

private slots:
    void pileOfFramesWrittenOnce_data();
    void pileOfFramesWrittenOnce();
    void indexedWalkEqualsScan_data();
    void indexedWalkEqualsScan();
    void editorLayoutsKeepTheirText_data();
    void editorLayoutsKeepTheirText();
};

namespace {

using Variant = FramesetWriter::Variant;
using Search = FramesetWriter::Search;

LayoutState stateOf(const QString &orientation, const QList<QRectF> &frames)
{
    LayoutState s;
    s.Orientation = orientation;
    s.LastFrame = int(frames.size()) - 1;
    s.panels.clear();
    s.FrameAttributes.clear();
    s.FrameOptions.clear();
    s.FrameNames.clear();
    s.FrameSources.clear();
    for (int k = 0; k < frames.size(); ++k) {
        s.panels.append(shownPanel(float(frames[k].left()), float(frames[k].top()),
                                   float(frames[k].width()), float(frames[k].height())));
        s.FrameAttributes.append(QStringLiteral("SCROLLING=AUTO"));
        s.FrameOptions.append(QStringLiteral("14"));
        s.FrameNames.append(QStringLiteral("f%1").arg(k));
        s.FrameSources.append(QString());
    }
    return s;
}

// The frames of a text in the order written, by their names "f<k>".
QList<int> framesWritten(const QString &text)
{
    static const QRegularExpression name(QStringLiteral("<FRAME .*NAME=\"f(\\d+)\""));
    QList<int> frames;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch m = name.match(line);
        if (m.hasMatch())
            frames.append(m.captured(1).toInt());
    }
    return frames;
}

// The text's nesting with the frames in it: "[" and "]" for FRAMESET tags,
// the frame number for a FRAME tag.
QString shapeOf(const QString &text)
{
    QString shape;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("<FRAMESET")))
            shape += u'[';
        else if (t.startsWith(QLatin1String("</FRAMESET")))
            shape += u']';
        else
            shape += QString::number(framesWritten(line).value(0, -1)) + u' ';
    }
    return shape;
}

// The walk as first built, each walk with only its own frames excluded, and
// the shape it gives: the reference for layouts the editor makes.
QList<int> walkOnItsOwn(const LayoutState &s, int start, bool right)
{
    QList<int> reached {start};
    int current = start;
    bool found = true;
    while (found) {
        found = false;
        for (int b = 1; b <= s.LastFrame; ++b) {
            const FramePanel &a = s.panel(current);
            const FramePanel &c = s.panel(b);
            const float edge = right ? a.Left + a.Width : a.Top + a.Height;
            const bool same = right ? c.Top == a.Top : c.Left == a.Left;
            const float along = right ? c.Left : c.Top;
            if (!reached.contains(b) && same && along >= edge - 10.0f && along <= edge + 10.0f) {
                reached.append(b);
                current = b;
                found = true;
            }
        }
    }
    return reached;
}

QString shapeOnItsOwn(const LayoutState &s)
{
    const bool columns = s.Orientation == QLatin1String("Cols");
    QString shape = QStringLiteral("[");
    for (int first : walkOnItsOwn(s, 0, columns)) {
        const QList<int> line = walkOnItsOwn(s, first, !columns);
        if (line.size() > 1)
            shape += u'[';
        for (int k : line)
            shape += QString::number(k) + u' ';
        if (line.size() > 1)
            shape += u']';
    }
    return shape + u']';
}

// The text as the builders make it on their fields, following the callers'
// protocol; build() streams it from the walk instead.
QString builtOnTheFields(const LayoutState &s, Variant variant)
{
    FramesetWriter writer(s);
    writer.WalkFrame = 0;
    writer.OpeningTag.clear();
    writer.FramesetText.clear();
    const bool compile = variant == Variant::Compile;
    if (s.Orientation == QLatin1String("Cols"))
        compile ? writer.Count_Cols() : writer.Count_Cols_Preview();
    else
        compile ? writer.Count_Rows2() : writer.Count_Rows2_Preview();
    return writer.FramesetText;
}

} // namespace

void TestFramesetWalk::pileOfFramesWrittenOnce_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::newRow("Cols") << "Cols";
    QTest::newRow("Rows") << "Rows";
    QTest::newRow("other orientation") << "cols";
}

// Frames of 5 by 5 twips on one spot are each other's neighbours in both
// directions: every walk could take every one of them.
void TestFramesetWalk::pileOfFramesWrittenOnce()
{
    QFETCH(QString, orientation);
    const int n = 60;
    const LayoutState s = stateOf(orientation, QList<QRectF>(n, QRectF(0, 0, 5, 5)));
    for (const Search search : {Search::Indexed, Search::Scan}) {
        const QList<int> written
            = framesWritten(FramesetWriter::build(s, Variant::Compile, search));
        QCOMPARE(written.size(), n);
        QCOMPARE(QSet<int>(written.begin(), written.end()).size(), n);
    }
}

void TestFramesetWalk::indexedWalkEqualsScan_data()
{
    seedRows({1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u});
}

// Hostile layouts: most frames are put beside or below an earlier one, at
// the edge or up to 11 twips off it, or on top of one; the rest anywhere on a
// coarse grid. Many frames are then candidates for the same step, of zero
// size, or within the tolerance of each other.
void TestFramesetWalk::indexedWalkEqualsScan()
{
    QFETCH(quint32, seed);
    RandomLayouts random(seed);
    const float places[] = {0, 5, 10, 10.5f, 1000, 2105, 3157.5f, 4210};
    const float sizes[] = {0, 5, 10, 990, 1000, 1010, 2105, 3157.5f};
    const float offsets[] = {-11, -10, -5, -0.5f, 0, 0, 0, 0.25f, 5, 10, 10.5f, 11};
    const QString orientations[]
        = {QStringLiteral("Cols"), QStringLiteral("Rows"), QStringLiteral("cols"), QString()};
    int tags = 0;
    for (int layout = 0; layout < 300; ++layout) {
        const int n = 1 + random.below(layout % 10 == 0 ? 400 : 40);
        QList<QRectF> frames;
        const auto pick
            = [&](const auto &values) { return values[random.below(int(std::size(values)))]; };
        for (int k = 0; k < n; ++k) {
            const int how = random.below(100);
            if (k > 0 && how < 90) {
                QRectF f = frames[random.below(k)];
                const float w = pick(sizes);
                const float h = pick(sizes);
                if (how < 40)
                    f = QRectF(f.right() + pick(offsets), f.top(), w, h);
                else if (how < 80)
                    f = QRectF(f.left(), f.bottom() + pick(offsets), w, h);
                frames.append(f);
            } else {
                frames.append(QRectF(pick(places), pick(places), pick(sizes), pick(sizes)));
            }
        }
        LayoutState s = stateOf(orientations[random.below(4)], frames);
        // LastFrame may stop short of the panels, as in the middle of a removal.
        if (random.chance(10))
            s.LastFrame = random.below(n);
        for (const Variant variant : {Variant::Compile, Variant::Preview}) {
            const QString scanned = FramesetWriter::build(s, variant, Search::Scan);
            const QString indexed = FramesetWriter::build(s, variant, Search::Indexed);
            QCOMPARE(indexed, scanned);
            QCOMPARE(indexed, builtOnTheFields(s, variant));
            const QList<int> written = framesWritten(indexed);
            QCOMPARE(QSet<int>(written.begin(), written.end()).size(), written.size());
            tags += int(written.size());
        }
    }
    // The walks must really reach frames, or equal texts prove little.
    QVERIFY2(tags > 2000, qPrintable(QString::number(tags)));
}

void TestFramesetWalk::editorLayoutsKeepTheirText_data()
{
    indexedWalkEqualsScan_data();
}

// Sharing the written frames across a build changes nothing for layouts the
// editor makes: there no walk meets a frame another walk wrote.
void TestFramesetWalk::editorLayoutsKeepTheirText()
{
    QFETCH(quint32, seed);
    RandomLayouts random(seed);
    for (int layout = 0; layout < 60; ++layout) {
        LayoutEditor editor;
        random.build(editor, random.below(25));
        LayoutState &s = editor.state();
        for (int k = 0; k <= s.LastFrame; ++k)
            s.FrameNames[k] = QStringLiteral("f%1").arg(k);
        const QString text = FramesetWriter::build(s, Variant::Compile);
        QCOMPARE(shapeOf(text), shapeOnItsOwn(s));
        QCOMPARE(FramesetWriter::build(s, Variant::Compile, Search::Scan), text);
        // Every frame the editor made is written.
        QCOMPARE(framesWritten(text).size(), s.LastFrame + 1);
    }
}

QTEST_GUILESS_MAIN(TestFramesetWalk)
#include "tst_framesetwalk.moc"
