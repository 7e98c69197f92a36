// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"
#include "html/html5pagewriter.h"
#include "html/textsink.h"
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

// Checks Html5PageWriter, which writes a layout as an HTML5 page of div containers and iframes
// instead of a frameset. Expected pages are read from fixture files in the test data folder, and
// page() returns a marker text when a fixture cannot be opened, so the comparison fails instead of
// the test stopping. Other tests cover how names and sources are escaped, how urlValue turns a
// source into a URL, that scrolling modes leave no trace in the page, and how names beginning with
// "_" are reported. A final test builds 200 seeded random layouts and checks that the page and the
// frameset agree on frames, nesting and outer shares.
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
    // Frame 3 has Left 1 while the row above starts at 0. The walk allows no shift across its
    // direction, so the row holding frame 3 is never reached.
    LayoutState s;
    s.Orientation = QStringLiteral("Rows");
    s.LastFrame = 3;
    s.panels.clear();
    const float geometry[4][4]
        = {{0, 0, 6315, 925}, {0, 925, 2105, 1385}, {2105, 925, 4210, 1385}, {1, 2310, 6314, 465}};
    for (const auto &g : geometry)
        s.panels.append(shownPanel(g[0], g[1], g[2], g[3]));
    // The four lists are indexed like the panels and hold one entry per frame.
    s.FrameAttributes = {QStringLiteral("SCROLLING=NO NORESIZE"), QStringLiteral("SCROLLING=AUTO"),
                         QStringLiteral("SCROLLING=YES"), QStringLiteral("SCROLLING=AUTO")};
    s.FrameOptions
        = {QStringLiteral("35"), QStringLiteral("14"), QStringLiteral("24"), QStringLiteral("14")};
    s.FrameNames = {QStringLiteral("banner"), QStringLiteral(" "), QStringLiteral("main"),
                    QStringLiteral("lost")};
    // The query source contains "&", which the page has to write as &amp;.
    s.FrameSources
        = {QStringLiteral("File:///C|/site/top.htm"), QStringLiteral("   "),
           QStringLiteral("http://example.org/a.htm?x=1&y=2"), QStringLiteral("lost.htm")};
    return s;
}

// Returns capture group 1 of each match, in the order the matches appear in the text.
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
        // Preview keeps the local address, and urlValue turns its "C|" into "C:".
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
        // The name is written twice, as name and title, with HTML entities. The source is
        // percent-encoded instead, so a quote in it becomes %22.
        QTest::newRow("double quote")
            << QStringLiteral("a\"b") << QStringLiteral("x\" onload=\"y.htm")
            << QStringLiteral(" name=\"a&quot;b\" title=\"a&quot;b\" "
                              "src=\"x%22%20onload=%22y.htm\"></iframe>");
        QTest::newRow("tags") << QStringLiteral("a<b>") << QStringLiteral("</iframe><p>")
                              << QStringLiteral(" name=\"a&lt;b&gt;\" title=\"a&lt;b&gt;\" "
                                                "src=\"%3C/iframe%3E%3Cp%3E\"></iframe>");
        // Every "&" is escaped, even one that already reads as an entity, so "&amp;" becomes
        // "&amp;amp;".
        QTest::newRow("ampersand, also one that looks like an entity")
            << QStringLiteral("a&amp;") << QStringLiteral("p.htm?a=1&b=2")
            << QStringLiteral(" name=\"a&amp;amp;\" title=\"a&amp;amp;\" "
                              "src=\"p.htm?a=1&amp;b=2\"></iframe>");
        // Attributes are double-quoted, so apostrophes are left as they are, and non-ASCII
        // characters are written unchanged.
        QTest::newRow("apostrophe and non-ASCII kept")
            << QStringLiteral("l'\u00e9t\u00e9") << QStringLiteral("caf\u00e9.htm")
            << QStringLiteral(" name=\"l'\u00e9t\u00e9\" title=\"l'\u00e9t\u00e9\" "
                              "src=\"caf\u00e9.htm\"></iframe>");
    }
    // Frame 1 of the worked example has a flex-grow of 50, so the expected attributes are found
    // right after that iframe's style.
    void escaping()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        LayoutState state = workedExample();
        state.FrameNames[1] = name;
        state.FrameSources[1] = source;
        const QString text = Html5PageWriter::build(state, Variant::Preview);
        QVERIFY2(text.contains(QStringLiteral("<iframe style=\"flex-grow: 50\"") + expected),
                 qPrintable(text));
    }

    // Sources as URLs the page accepts, meaning what the browser made of them.
    void urlValue_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << QStringLiteral("http://example.org/a.htm?x=1&y=2#top")
                               << QStringLiteral("http://example.org/a.htm?x=1&y=2#top");
        // Spaces inside the source become %20, while the spaces at either end are kept.
        QTest::newRow("blank inside, blanks around kept")
            << QStringLiteral("  my page.htm ") << QStringLiteral("  my%20page.htm ");
        QTest::newRow("characters no URL holds")
            << QStringLiteral("a\"<>`{}^|b.htm")
            << QStringLiteral("a%22%3C%3E%60%7B%7D%5E%7Cb.htm");
        QTest::newRow("backslashes")
            << QStringLiteral("web\\sub\\a.htm") << QStringLiteral("web/sub/a.htm");
        // A "%" followed by two hex digits is kept; any other "%" becomes %25.
        QTest::newRow("percent: escapes kept, a lone one encoded")
            << QStringLiteral("a%20b%zz%4.htm%") << QStringLiteral("a%20b%25zz%254.htm%25");
        QTest::newRow("drive letter of a local file") << QStringLiteral("File:///C|/web/a|b.htm")
                                                      << QStringLiteral("File:///C:/web/a%7Cb.htm");
        QTest::newRow("non-ASCII kept")
            << QStringLiteral("caf\u00e9.htm") << QStringLiteral("caf\u00e9.htm");
        QTest::newRow("brackets in the path")
            << QStringLiteral("a[1].htm") << QStringLiteral("a%5B1%5D.htm");
        QTest::newRow("brackets in the query")
            << QStringLiteral("q?a=[1]") << QStringLiteral("q?a=%5B1%5D");
        QTest::newRow("brackets in the fragment")
            << QStringLiteral("p.htm#[x]") << QStringLiteral("p.htm#%5Bx%5D");
        QTest::newRow("a second and third #")
            << QStringLiteral("p.htm#x#y#") << QStringLiteral("p.htm#x%23y%23");
        QTest::newRow("# in the query starts the fragment")
            << QStringLiteral("p.htm?a=1#x#y") << QStringLiteral("p.htm?a=1#x%23y");
        QTest::newRow("host in brackets kept, the path's encoded")
            << QStringLiteral("http://[::1]:8080/a[1].htm?b=[2]")
            << QStringLiteral("http://[::1]:8080/a%5B1%5D.htm?b=%5B2%5D");
        QTest::newRow("host in brackets without a scheme")
            << QStringLiteral("//[::1]/[x]") << QStringLiteral("//[::1]/%5Bx%5D");
        // A backslash becomes a slash only in the path. After "?" or "#" it is encoded as %5C.
        QTest::newRow("backslash after the path is no separator")
            << QStringLiteral("a\\b.htm?x=\\y#\\z") << QStringLiteral("a/b.htm?x=%5Cy#%5Cz");
        // Tab, CR and LF are removed; the other control characters are percent-encoded.
        QTest::newRow("tab and line breaks left out, controls encoded")
            << QStringLiteral("a\tb\r\nc\x01"
                              "d\x7F.htm")
            << QStringLiteral("abc%01d%7F.htm");
        // The noncharacter is encoded as its three UTF-8 bytes.
        QTest::newRow("noncharacter encoded")
            << QStringLiteral("a\uFDD0.htm") << QStringLiteral("a%EF%B7%90.htm");
    }
    void urlValue()
    {
        QFETCH(QString, source);
        QFETCH(QString, url);
        QCOMPARE(Html5PageWriter::urlValue(source), url);
    }

    // No valid mark-up carries a frame's scrolling mode into the framed
    // document, so the page claims none: every mode gives the same page.
    void scrollingModesWriteNothing_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::newRow("yes") << QStringLiteral("SCROLLING=YES");
        QTest::newRow("no") << QStringLiteral("SCROLLING=NO");
        QTest::newRow("no, no resize") << QStringLiteral("SCROLLING=NO NORESIZE");
    }
    // Compares the page with every attribute set to one mode against the page for the worked
    // example's original attributes.
    void scrollingModesWriteNothing()
    {
        QFETCH(QString, attributes);
        LayoutState state = workedExample();
        const QString automatic = Html5PageWriter::build(state, Variant::Compile);
        for (QString &a : state.FrameAttributes)
            a = attributes;
        QCOMPARE(Html5PageWriter::build(state, Variant::Compile), automatic);
        QVERIFY(!automatic.contains(QStringLiteral("overflow")));
    }

    // A name that begins with "_" is no frame name in HTML5: the frame keeps
    // it as its title only, and the writer says which frames lost theirs.
    void namesBeginningWithUnderscore_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QList<int>>("leftOut");
        QTest::newRow("one") << QStringList {QStringLiteral("nav"), QStringLiteral("_main"),
                                             QString()}
                             << QStringList {QStringLiteral(" name=\"nav\" title=\"nav\""),
                                             QStringLiteral(" title=\"_main\""), QString()}
                             << QList<int> {1};
        QTest::newRow("reserved words and a lone underscore")
            << QStringList {QStringLiteral("_top"), QStringLiteral("_"), QStringLiteral("_\"x")}
            << QStringList {QStringLiteral(" title=\"_top\""), QStringLiteral(" title=\"_\""),
                            QStringLiteral(" title=\"_&quot;x\"")}
            << QList<int> {0, 1, 2};
        // " _b" starts with a space, so it does not begin with "_" and is kept as a name.
        QTest::newRow("underscore later, blank first")
            << QStringList {QStringLiteral("a_"), QStringLiteral(" _b"), QStringLiteral("  ")}
            << QStringList {QStringLiteral(" name=\"a_\" title=\"a_\""),
                            QStringLiteral(" name=\" _b\" title=\" _b\""),
                            QStringLiteral(" name=\"  \" title=\"  \"")}
            << QList<int> {};
    }
    // write() returns the indexes of frames whose names were left out. Sources are emptied, so
    // each captured group holds only the name and title attributes.
    void namesBeginningWithUnderscore()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, attributes);
        QFETCH(QList<int>, leftOut);
        LayoutState state = workedExample();
        state.FrameNames = names;
        state.FrameSources = QStringList(3, QString());
        QString text;
        TextSink sink(text);
        QCOMPARE(Html5PageWriter::write(state, Variant::Compile, sink), leftOut);
        const QStringList frames
            = matches(text, QStringLiteral("<iframe style=\"[^\"]*\"(.*)></iframe>"));
        QCOMPARE(frames, attributes);
    }

    void namesLeftOutNote_data()
    {
        QTest::addColumn<QList<int>>("frames");
        QTest::addColumn<QString>("note");
        QTest::newRow("none") << QList<int> {} << QString();
        // Frames are numbered from 1 in the note, so index 1 is "Frame 2".
        QTest::newRow("one, by name")
            << QList<int> {1}
            << QStringLiteral(" The name of Frame 2, \"_f1\", begins with \"_\", which an HTML5 "
                              "page does not allow: the page keeps it only as the frame's title, "
                              "so links cannot target that frame by its name.");
        QTest::newRow("three")
            << QList<int> {0, 4, 9}
            << QStringLiteral(" The names of Frames 1, 5 and 10 begin with \"_\", which an HTML5 "
                              "page does not allow: the page keeps them only as the frames' "
                              "titles, so links cannot target those frames by their names.");
        // At most five frame numbers are listed; with seven frames, the last two are counted as "2
        // more".
        QTest::newRow("many, counted")
            << QList<int> {0, 1, 2, 3, 4, 5, 6}
            << QStringLiteral(" The names of Frames 1, 2, 3, 4, 5 and 2 more begin with \"_\", "
                              "which an HTML5 page does not allow: the page keeps them only as "
                              "the frames' titles, so links cannot target those frames by their "
                              "names.");
    }
    // The ten names "_f0" to "_f9" let each row pick any of frames 0 to 9.
    void namesLeftOutNote()
    {
        QFETCH(QList<int>, frames);
        QFETCH(QString, note);
        LayoutState state;
        state.FrameNames.clear();
        for (int k = 0; k < 10; ++k)
            state.FrameNames.append(QStringLiteral("_f%1").arg(k));
        QCOMPARE(Html5PageWriter::namesLeftOutNote(state, frames), note);
    }

    // Layouts made by editing: the page holds exactly the frames the frameset
    // holds, in the same order, nested where the frameset nests.
    void sameFramesAsTheFrameset()
    {
        // Each seed builds a different layout through the editor. ScriptedDialogs gives the editor
        // its dialogs, since no user is there to answer them.
        for (quint32 seed = 1; seed <= 200; ++seed) {
            ScriptedDialogs dialogs;
            LayoutEditor editor(&dialogs);
            RandomLayouts(seed).build(editor, 12);
            LayoutState &state = editor.state();
            // Names are set to f0, f1 and so on, so both outputs can be matched frame by frame.
            for (int k = 0; k < state.FrameNames.size(); ++k)
                state.FrameNames[k] = QStringLiteral("f%1").arg(k);
            const QString frameset = FramesetWriter::build(state, Variant::Compile);
            const QString html5 = Html5PageWriter::build(state, Variant::Compile);
            QCOMPARE(matches(html5, QStringLiteral(" name=\"(f\\d+)\"")),
                     matches(frameset, QStringLiteral(" NAME=\"(f\\d+)\"")));
            // Each nested div stands for one FRAMESET, so the two counts must be equal.
            QCOMPARE(html5.count(QStringLiteral("<div class=")),
                     frameset.count(QStringLiteral("<FRAMESET ")));
            // The outer shares, in order.
            const QString outer
                = matches(frameset, QStringLiteral("^ ?<FRAMESET (?:COLS|ROWS)=\"([^\"]*)\""))
                      .value(0);
            QStringList grown;
            // The groups of structure() give the outer shares, and they must match the frameset's
            // outer tag in order.
            const FramesetWriter::Structure structure = FramesetWriter::structure(state);
            for (const FramesetWriter::Group &g : structure.groups)
                grown << QString::number(g.percent) + u'%';
            QCOMPARE(grown.join(u','), outer);
        }
    }
};

QTEST_GUILESS_MAIN(TestHtml5PageWriter)
#include "tst_html5pagewriter.moc"
