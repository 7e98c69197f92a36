// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"
#include "html/html5pagewriter.h"
#include "layout/layouteditor.h"
#include "layout/layoutstate.h"

#include "../layoutfile/workedexample.h"
#include "randomlayouts.h"
#include "scripteddialogs.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

using Variant = FramesetWriter::Variant;

QString page(const char *name)
{
    QFile file(QStringLiteral(PANELCREW_TEST_DATA "/html/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(missing fixture %1)").arg(QLatin1String(name));
    return QString::fromUtf8(file.readAll());
}

// Three rows: a full-width top row, then a row split into two columns, then a
// row the walk cannot reach because its left edge is off by a twip.
LayoutState rowsLayout()
{
    LayoutState s;
    s.Orientation = QStringLiteral("Rows");
    s.LastFrame = 3;
    s.panels.clear();
    const float geometry[4][4]
        = {{0, 0, 6315, 925}, {0, 925, 2105, 1385}, {2105, 925, 4210, 1385}, {1, 2310, 6314, 465}};
    for (const auto &g : geometry)
        s.panels.append(shownPanel(g[0], g[1], g[2], g[3]));
    s.FrameAttributes = {QStringLiteral("SCROLLING=NO NORESIZE"), QStringLiteral("SCROLLING=AUTO"),
                         QStringLiteral("SCROLLING=YES"), QStringLiteral("SCROLLING=AUTO")};
    s.FrameOptions
        = {QStringLiteral("35"), QStringLiteral("14"), QStringLiteral("24"), QStringLiteral("14")};
    s.FrameNames = {QStringLiteral("banner"), QStringLiteral(" "), QStringLiteral("main"),
                    QStringLiteral("lost")};
    s.FrameSources
        = {QStringLiteral("File:///C|/site/top.htm"), QStringLiteral("   "),
           QStringLiteral("http://example.org/a.htm?x=1&y=2"), QStringLiteral("lost.htm")};
    return s;
}

QStringList matches(const QString &text, const QString &pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

} // namespace

Q_DECLARE_METATYPE(LayoutState)
Q_DECLARE_METATYPE(FramesetWriter::Variant)

class TestHtml5PageWriter : public QObject
{
    Q_OBJECT

private slots:
    void golden_data()
    {
        QTest::addColumn<LayoutState>("state");
        QTest::addColumn<FramesetWriter::Variant>("variant");
        QTest::addColumn<QString>("expected");
        QTest::newRow("worked example, compile")
            << workedExample() << Variant::Compile << page("worked.html5.html");
        QString preview = page("worked.html5.html");
        preview.replace(QStringLiteral("src=\"nav.htm\""),
                        QStringLiteral("src=\"File:///C:/web/nav.htm\""));
        QTest::newRow("worked example, preview") << workedExample() << Variant::Preview << preview;
        QTest::newRow("rows, unreachable row left out")
            << rowsLayout() << Variant::Compile << page("rows.html5.html");
    }
    void golden()
    {
        QFETCH(LayoutState, state);
        QFETCH(FramesetWriter::Variant, variant);
        QFETCH(QString, expected);
        QCOMPARE(Html5PageWriter::build(state, variant), expected);
    }

    // Whatever a name or source holds, it stays inside its attribute.
    void escaping_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("double quote")
            << QStringLiteral("a\"b") << QStringLiteral("x\" onload=\"y.htm")
            << QStringLiteral(" name=\"a&quot;b\" title=\"a&quot;b\" "
                              "src=\"x%22%20onload=%22y.htm\"></iframe>");
        QTest::newRow("tags") << QStringLiteral("a<b>") << QStringLiteral("</iframe><p>")
                              << QStringLiteral(" name=\"a&lt;b&gt;\" title=\"a&lt;b&gt;\" "
                                                "src=\"%3C/iframe%3E%3Cp%3E\"></iframe>");
        QTest::newRow("ampersand, also one that looks like an entity")
            << QStringLiteral("a&amp;") << QStringLiteral("p.htm?a=1&b=2")
            << QStringLiteral(" name=\"a&amp;amp;\" title=\"a&amp;amp;\" "
                              "src=\"p.htm?a=1&amp;b=2\"></iframe>");
        QTest::newRow("apostrophe and non-ASCII kept")
            << QStringLiteral("l'\u00e9t\u00e9") << QStringLiteral("caf\u00e9.htm")
            << QStringLiteral(" name=\"l'\u00e9t\u00e9\" title=\"l'\u00e9t\u00e9\" "
                              "src=\"caf\u00e9.htm\"></iframe>");
    }
    void escaping()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        LayoutState state = workedExample();
        state.FrameNames[1] = name;
        state.FrameSources[1] = source;
        const QString text = Html5PageWriter::build(state, Variant::Preview);
        QVERIFY2(text.contains(QStringLiteral("overflow: hidden\"") + expected), qPrintable(text));
    }

    // Sources as URLs the page accepts, meaning what the browser made of them.
    void urlValue_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << QStringLiteral("http://example.org/a.htm?x=1&y=2#top")
                               << QStringLiteral("http://example.org/a.htm?x=1&y=2#top");
        QTest::newRow("blank inside, blanks around kept")
            << QStringLiteral("  my page.htm ") << QStringLiteral("  my%20page.htm ");
        QTest::newRow("characters no URL holds")
            << QStringLiteral("a\"<>`{}^|b.htm")
            << QStringLiteral("a%22%3C%3E%60%7B%7D%5E%7Cb.htm");
        QTest::newRow("backslashes")
            << QStringLiteral("web\\sub\\a.htm") << QStringLiteral("web/sub/a.htm");
        QTest::newRow("percent: escapes kept, a lone one encoded")
            << QStringLiteral("a%20b%zz%4.htm%") << QStringLiteral("a%20b%25zz%254.htm%25");
        QTest::newRow("drive letter of a local file") << QStringLiteral("File:///C|/web/a|b.htm")
                                                      << QStringLiteral("File:///C:/web/a%7Cb.htm");
        QTest::newRow("non-ASCII kept")
            << QStringLiteral("caf\u00e9.htm") << QStringLiteral("caf\u00e9.htm");
    }
    void urlValue()
    {
        QFETCH(QString, source);
        QFETCH(QString, url);
        QCOMPARE(Html5PageWriter::urlValue(source), url);
    }

    void scrollingAsOverflow_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("overflow");
        QTest::newRow("auto") << QStringLiteral("SCROLLING=AUTO") << QStringLiteral("auto");
        QTest::newRow("yes, no resize")
            << QStringLiteral("SCROLLING=YES NORESIZE") << QStringLiteral("scroll");
        QTest::newRow("no") << QStringLiteral("SCROLLING=NO") << QStringLiteral("hidden");
        QTest::newRow("lower case from a file")
            << QStringLiteral("scrolling=no") << QStringLiteral("hidden");
        QTest::newRow("unknown text") << QStringLiteral("SCROLLING=NOPE") << QStringLiteral("auto");
    }
    void scrollingAsOverflow()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, overflow);
        QCOMPARE(Html5PageWriter::overflowOf(attributes), overflow);
    }

    // Layouts made by editing: the page holds exactly the frames the frameset
    // holds, in the same order, nested where the frameset nests.
    void sameFramesAsTheFrameset()
    {
        for (quint32 seed = 1; seed <= 200; ++seed) {
            ScriptedDialogs dialogs;
            LayoutEditor editor(&dialogs);
            RandomLayouts(seed).build(editor, 12);
            LayoutState &state = editor.state();
            for (int k = 0; k < state.FrameNames.size(); ++k)
                state.FrameNames[k] = QStringLiteral("f%1").arg(k);
            const QString frameset = FramesetWriter::build(state, Variant::Compile);
            const QString html5 = Html5PageWriter::build(state, Variant::Compile);
            QCOMPARE(matches(html5, QStringLiteral(" name=\"(f\\d+)\"")),
                     matches(frameset, QStringLiteral(" NAME=\"(f\\d+)\"")));
            QCOMPARE(html5.count(QStringLiteral("<div class=")),
                     frameset.count(QStringLiteral("<FRAMESET ")));
            // The outer shares, in order.
            const QString outer
                = matches(frameset, QStringLiteral("^ ?<FRAMESET (?:COLS|ROWS)=\"([^\"]*)\""))
                      .value(0);
            QStringList grown;
            const FramesetWriter::Structure structure = FramesetWriter::structure(state);
            for (const FramesetWriter::Group &g : structure.groups)
                grown << QString::number(g.percent) + u'%';
            QCOMPARE(grown.join(u','), outer);
        }
    }
};

QTEST_GUILESS_MAIN(TestHtml5PageWriter)
#include "tst_html5pagewriter.moc"
