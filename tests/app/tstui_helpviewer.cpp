// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpviewer.h"

#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

// Drives the help window with the help file from the assets folder: where it opens, whether its
// internal links resolve, which commands it names, Escape, and a missing file.
class TestHelpViewer : public QObject
{
    Q_OBJECT

private:
    static QString helpFile()
    {
        // The path is built from the compile-time test data folder, two levels up into assets, so
        // the tests read the help file the application ships and not a copy.
        return QStringLiteral(PANELCREW_TEST_DATA "/../../assets/Pchelp.hlp");
    }

private slots:
    void opensAtTheContents()
    {
        HelpViewer *viewer = HelpViewer::showHelp(helpFile());
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Panelcrew Help"));
        QTextBrowser *browser = viewer->browser();
        QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Panelcrew Help")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Contents")));
        // A scroll value of 0 means the viewer opens at the top, where the contents list is.
        QCOMPARE(browser->verticalScrollBar()->value(), 0);

        // A second request raises the same window.
        QCOMPARE(HelpViewer::showHelp(helpFile()), viewer);
    }

    void everyContentsLinkHasItsSection()
    {
        HelpViewer viewer;
        QVERIFY(viewer.load(helpFile()));
        QSet<QString> targets;
        QSet<QString> anchors;
        // Walks every fragment of every block, collecting in-document link targets (hrefs starting
        // with '#', with the '#' cut off) and every anchor name defined anywhere.
        for (QTextBlock block = viewer.browser()->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.anchorHref().startsWith(QLatin1Char('#')))
                    targets.insert(format.anchorHref().mid(1));
                for (const QString &name : format.anchorNames())
                    anchors.insert(name);
            }
        }
        // The lower bound stops a vacuous pass: an empty target set would be contained in any
        // anchor set.
        QVERIFY(targets.size() >= 10);
        // On failure the message names the targets that have no anchor, so each broken link is
        // listed.
        QVERIFY2(anchors.contains(targets),
                 qPrintable(QStringList((targets - anchors).values()).join(u' ')));

        // Following a link moves away from the top.
        viewer.show();
        // The window must be exposed so the browser has a laid-out viewport to scroll; otherwise
        // the scroll bar would stay at zero.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.browser()->setSource(QUrl(QStringLiteral("#commandline")));
        QVERIFY(viewer.browser()->verticalScrollBar()->value() > 0);
    }

    void mentionsEveryCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("compile menu") << "Compile as HTML5 page";
        QTest::newRow("preview menu") << "Preview as HTML5 page";
        QTest::newRow("compile option") << "panelcrew --compile LAYOUT.pcw";
        QTest::newRow("html5 option") << "panelcrew --compile --html5 LAYOUT.pcw";
        QTest::newRow("layout argument") << "panelcrew LAYOUT.pcw";
        QTest::newRow("undo") << "Ctrl+Z";
        QTest::newRow("redo") << "Ctrl+Shift+Z";
        QTest::newRow("redo too") << "Ctrl+Y";
    }

    void mentionsEveryCommand()
    {
        QFETCH(QString, text);
        HelpViewer viewer;
        QVERIFY(viewer.load(helpFile()));
        QVERIFY(viewer.browser()->toPlainText().contains(text));
    }

    void escapeClosesIt()
    {
        HelpViewer viewer;
        viewer.load(helpFile());
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.browser()->setFocus();
        QTest::keyClick(viewer.browser(), Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
    }

    void missingFileSaysSoInTheViewer()
    {
        HelpViewer viewer;
        const QString missing = QStringLiteral("/nonexistent/folder/Pchelp.hlp");
        // load returns false, yet the browser still shows a message naming the path, which the
        // next lines check.
        QVERIFY(!viewer.load(missing));
        const QString text = viewer.browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("could not be opened")));
        QVERIFY(text.contains(missing));
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tstui_helpviewer.moc"
