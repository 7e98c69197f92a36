// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/browserpreview.h"
#include "html/framesetwriter.h"
#include "html/html5pagewriter.h"
#include "layout/layoutstate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A layout from its outer groups: each group's share of the drawing area and
// the shares of its frames across the group. Positions are running sums, so
// neighbours meet exactly as the editor leaves them.
struct GroupShares
{
    // Fraction of the outer dimension this group spans, for example 0.25 of the drawing area's
    // width in a column layout.
    float share;
    // Fractions of the inner dimension, one per frame, taken in order; they are expected to add to
    // 1 so the last frame ends at the far edge.
    QList<float> cells;
};

// Builds one panel per cell, group by group, so frame k is the cell reached after all cells of the
// earlier groups. For example, Cols with even(3, 1) gives three panels with Left 0, Width/3 and
// 2·Width/3, each the full Height tall.
LayoutState layoutOf(const QString &orientation, const QList<GroupShares> &groups)
{
    // Any orientation other than exactly "Cols" is laid out as rows.
    const bool columns = orientation == QLatin1String("Cols");
    const float outerWhole = columns ? FrmScreen::Width : FrmScreen::Height;
    const float innerWhole = columns ? FrmScreen::Height : FrmScreen::Width;
    LayoutState s;
    s.Orientation = orientation;
    // Cleared first so the parallel lists hold only the panels made here and their indices stay
    // aligned with k.
    s.panels.clear();
    s.FrameAttributes.clear();
    s.FrameOptions.clear();
    s.FrameNames.clear();
    s.FrameSources.clear();
    const QStringList scrolling {QStringLiteral("SCROLLING=AUTO"), QStringLiteral("SCROLLING=YES"),
                                 QStringLiteral("SCROLLING=NO NORESIZE")};
    // Running sum of the outer offset. Adding each group's own extent keeps a group's start
    // exactly at the previous group's end.
    float outer = 0;
    for (const GroupShares &g : groups) {
        float inner = 0;
        for (const float c : g.cells) {
            FramePanel p;
            const float along = g.share * outerWhole;
            const float across = c * innerWhole;
            p.Left = columns ? outer : inner;
            p.Top = columns ? inner : outer;
            p.Width = columns ? along : across;
            p.Height = columns ? across : along;
            p.Visible = true;
            const int k = int(s.panels.size());
            s.panels.append(p);
            // Cycles the three scrolling attributes, so frames 1, 4, 7… share an attribute.
            s.FrameAttributes.append(scrolling.at(k % 3));
            s.FrameOptions.append(QStringLiteral("14"));
            s.FrameNames.append(QStringLiteral("frame%1").arg(k + 1));
            // The ampersand and quotes in each source make the writers escape attribute text.
            s.FrameSources.append(QStringLiteral("part%1.htm?a=1&b=\"2\"").arg(k + 1));
            inner += across;
        }
        outer += g.share * outerWhole;
    }
    // Index of the last panel. It is -1 when no groups or cells are given.
    s.LastFrame = int(s.panels.size()) - 1;
    return s;
}

// Sources a URL cannot hold as typed and names HTML5 reserves: the page must
// still be valid, its frames where the frameset's are.
LayoutState withAwkwardTexts(LayoutState s)
{
    // Square brackets and repeated '#' are not valid in a URL as typed. Leading-underscore names
    // are reserved in HTML5.
    const QStringList sources {QStringLiteral("a[1].htm"), QStringLiteral("q?a=[1]"),
                               QStringLiteral("p.htm#x#y"), QStringLiteral("b.htm?c=[2]#d#e")};
    const QStringList names {QStringLiteral("_main"), QStringLiteral("_top"), QStringLiteral("nav"),
                             QStringLiteral("_")};
    // Replaces the sources and names by index modulo each list's length, so more frames than
    // entries reuse them in order.
    for (int k = 0; k < s.FrameSources.size(); ++k) {
        s.FrameSources[k] = sources.at(k % sources.size());
        s.FrameNames[k] = names.at(k % names.size());
    }
    return s;
}

// Equal shares, for example even(5, 5) gives five groups of 0.2 each, split into five cells of
// 0.2.
QList<GroupShares> even(int groups, int cells)
{
    return QList<GroupShares>(groups,
                              GroupShares {1.0f / groups, QList<float>(cells, 1.0f / cells)});
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Fails when the file cannot be opened or fewer bytes are written than given, so a short write
    // is not taken as success.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Run
{
    int code = -1;
    QByteArray output;
};

// Runs an external program to completion and returns its combined output and exit code. The code
// stays -1 on timeout, on failure to start, or on a crash.
Run runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Merges standard error into the output, so a failing tool's diagnostics end up in the
    // assertion message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run r;
    // Waits at most 240000 ms, four minutes, for a browser or checker run.
    if (!process.waitForFinished(240000)) {
        r.output = "did not finish: " + process.errorString().toUtf8();
        // Kills the process and reaps it on timeout, so the process does not outlive this call.
        process.kill();
        process.waitForFinished();
        return r;
    }
    r.output = process.readAll();
    // A crash reports -1 rather than whatever exit code the platform leaves.
    r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return r;
}

} // namespace

// The HTML5 page in a real browser and in the HTML checker, for a table of
// layouts: the frames sit where the frameset preview puts them, and the page
// is valid HTML5.
class TestHtml5Browser : public QObject
{
    Q_OBJECT

private:
    struct Layout
    {
        const char *name;
        LayoutState state;
    };
    static QList<Layout> layouts()
    {
        return {
            {"columns", layoutOf(QStringLiteral("Cols"), even(3, 1))},
            {"rows", layoutOf(QStringLiteral("Rows"), even(4, 1))},
            {"nested columns",
             layoutOf(QStringLiteral("Cols"),
                      {{0.25f, {1.0f}}, {0.45f, {0.3f, 0.7f}}, {0.3f, {0.2f, 0.5f, 0.3f}}})},
            {"nested rows",
             layoutOf(QStringLiteral("Rows"),
                      {{0.2f, {1.0f}}, {0.5f, {0.4f, 0.6f}}, {0.3f, {0.25f, 0.25f, 0.5f}}})},
            {"5x5", layoutOf(QStringLiteral("Cols"), even(5, 5))},
            {"awkward sources and names",
             withAwkwardTexts(
                 layoutOf(QStringLiteral("Rows"), {{0.5f, {1.0f}}, {0.5f, {0.4f, 0.3f, 0.3f}}}))},
        };
    }

    QTemporaryDir m_dir;
    // Alternating frameset-preview file and HTML5 page for the same layout. The rectangle script
    // reads them two at a time in this order.
    QStringList m_pairs;
    // Only the generated HTML5 pages, plus two fixed pages added after the loop, for the validity
    // check.
    QStringList m_pages;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        int n = 0;
        for (const Layout &layout : layouts()) {
            // Files are numbered from 1 in table order.
            ++n;
            // The preview file exactly as Preview writes it.
            const QString frameset = m_dir.filePath(QStringLiteral("frameset%1.htm").arg(n));
            const QString page = m_dir.filePath(
                QStringLiteral("layout%1 %2.html").arg(n).arg(QLatin1String(layout.name)));
            QVERIFY(writeFile(frameset,
                              BrowserPreview::fileBytes(BrowserPreview::fileText(layout.state))));
            QVERIFY(writeFile(
                page,
                Html5PageWriter::build(layout.state, FramesetWriter::Variant::Preview).toUtf8()));
            m_pairs << frameset << page;
            m_pages << page;
        }
        // These two stored pages are only validated; they have no frameset partner in m_pairs.
        m_pages << QStringLiteral(PANELCREW_TEST_DATA "/html/worked.html5.html")
                << QStringLiteral(PANELCREW_TEST_DATA "/html/rows.html5.html");
    }

    void sameRectanglesAsTheFrameset()
    {
        const Run r
            = runTool(QStringLiteral("node"),
                      QStringList {QStringLiteral(PANELCREW_E2E_DIR "/html5_rects.mjs")} + m_pairs);
        // The script's exit code decides the result, and its output becomes the failure message.
        QVERIFY2(r.code == 0, r.output.constData());
    }

    void validHtml5()
    {
        const Run r
            = runTool(QStringLiteral("java"),
                      QStringList {QStringLiteral("-jar"), QStringLiteral(PANELCREW_VNU_JAR),
                                   QStringLiteral("--errors-only")}
                          + m_pages);
        // Passes only on a zero exit with nothing printed. With --errors-only, warnings alone do
        // not fail it.
        QVERIFY2(r.code == 0 && r.output.trimmed().isEmpty(), r.output.constData());
    }
};

QTEST_GUILESS_MAIN(TestHtml5Browser)
#include "tst_html5browser.moc"
