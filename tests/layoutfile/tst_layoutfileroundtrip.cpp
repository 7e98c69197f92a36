// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/layoutfilecommands.h"

#include "layout/layouteditor.h"
#include "randomlayouts.h"
#include "scripteddialogs.h"

#include <QTemporaryDir>
#include <QTest>

// Layouts made with the editing commands, given names, sources and options,
// saved and opened again: every field must come back exactly, the geometry
// bit for bit, however many digits its values need.
class TestLayoutFileRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Data-driven: each seed row drives one run of random layouts.
    void everyFieldComesBack_data();
    void everyFieldComesBack();
};

// Each row carries a quint32 seed, which everyFieldComesBack fetches.
void TestLayoutFileRoundTrip::everyFieldComesBack_data()
{
    seedRows({1u, 2u, 3u, 4u, 5u, 77u, 31337u, 20260101u});
}

void TestLayoutFileRoundTrip::everyFieldComesBack()
{
    QFETCH(quint32, seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One .pcw file in a temporary folder, written over by every layout of the run.
    const QString file = dir.filePath(QStringLiteral("layout.pcw"));
    RandomLayouts random(seed);
    // Quotes, a pipe, a colon, a slash, é and € must all survive saving in names and sources.
    const QString alphabet = QStringLiteral("abcXYZ019 ._-/:|\"'\u00e9\u20ac");
    // Counts coordinates that are not whole numbers: v differs from itself cut to a qint64, so
    // 12.5 counts and 12.0 does not.
    int fractional = 0;

    // 40 layouts per seed, each built with a random frame count of at least 1.
    for (int layout = 0; layout < 40; ++layout) {
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        random.build(editor, 1 + random.below(15));
        const LayoutState &s = editor.state();
        for (int k = 0; k <= s.LastFrame; ++k) {
            // Each frame is pressed at 1,1 before its name, its source and its two option clicks
            // are set.
            editor.mouseDown(k, 1, 1);
            editor.setNameText(random.text(12, alphabet));
            editor.setSourceText(random.text(20, alphabet));
            editor.clickOption(1 + random.below(3));
            editor.clickOption(4 + random.below(2));
            const FramePanel &p = s.panel(k);
            for (float v : {p.Left, p.Top, p.Width, p.Height})
                fractional += v != float(qint64(v));
        }
        // A separate dialog script for saving, so that its messages alone explain a failed save.
        ScriptedDialogs saving;
        QVERIFY2(LayoutFileCommands::saveFile(s, saving, file),
                 qPrintable(saving.messages.join(u'\n')));

        // The reopened editor shares dialogs, whose messages must stay empty while the file is
        // opened.
        LayoutEditor reopened(&dialogs);
        dialogs.messages.clear(); // Add may have said there was no room
        QCOMPARE(LayoutFileCommands::openFile(reopened, dialogs, file),
                 LayoutFileCommands::OpenResult::Opened);
        QCOMPARE(dialogs.messages, QStringList());
        const LayoutState &r = reopened.state();
        QCOMPARE(r.Orientation, s.Orientation);
        // Only the count that belongs to the saved orientation is compared.
        if (s.Orientation == QLatin1String("Cols"))
            QCOMPARE(r.ColumnCount, s.ColumnCount);
        else
            QCOMPARE(r.RowCount, s.RowCount);
        QCOMPARE(r.LastFrame, s.LastFrame);
        QCOMPARE(r.FrameNames, s.FrameNames);
        QCOMPARE(r.FrameOptions, s.FrameOptions);
        QCOMPARE(r.FrameSources, s.FrameSources);
        QCOMPARE(r.FrameAttributes, s.FrameAttributes);
        // The failure message prints 9 significant digits, enough to tell any two floats apart.
        for (int k = 0; k <= s.LastFrame; ++k) {
            const FramePanel &a = s.panel(k);
            const FramePanel &b = r.panel(k);
            // Exact comparison, not QCOMPARE's fuzzy one for floats.
            QVERIFY2(a.Left == b.Left && a.Top == b.Top && a.Width == b.Width
                         && a.Height == b.Height,
                     qPrintable(QStringLiteral("layout %1 frame %2: %3,%4,%5,%6 came back as "
                                               "%7,%8,%9,%10")
                                    .arg(layout)
                                    .arg(k)
                                    .arg(double(a.Left), 0, 'g', 9)
                                    .arg(double(a.Top), 0, 'g', 9)
                                    .arg(double(a.Width), 0, 'g', 9)
                                    .arg(double(a.Height), 0, 'g', 9)
                                    .arg(double(b.Left), 0, 'g', 9)
                                    .arg(double(b.Top), 0, 'g', 9)
                                    .arg(double(b.Width), 0, 'g', 9)
                                    .arg(double(b.Height), 0, 'g', 9)));
        }
    }
    // The layouts must hold values that need more than whole twips, or the
    // comparison above proves little.
    QVERIFY2(fractional > 100, qPrintable(QString::number(fractional)));
}

QTEST_GUILESS_MAIN(TestLayoutFileRoundTrip)
#include "tst_layoutfileroundtrip.moc"
