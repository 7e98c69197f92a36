// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpplacement.h"

#include <QTest>

class TestHelpPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Worked rows: on a 1920-wide screen the window spans 715 to 1204, so help starts at 1205. A
    // top of 600 would end at 1190, past 1080, so it moves up to 490. On 1024 by 768 the sides
    // have 260 and 274 pixels, both under 420, so help takes the right at 604, from the toolbar's
    // 220 down to 768, which makes it 548 high.
    void place_data()
    {
        // The main window as the program centres it (its outer frame), its
        // toolbar ending 80 pixels below that frame's top; the help window
        // wanted at 640 by 590, at least 420 by 360.
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QRect>("expected");
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("room on the right")
            << wide << QRect(715, 300, 490, 450) << QRect(1205, 300, 640, 590);
        QTest::newRow("level with the main window, kept on the screen")
            << wide << QRect(715, 600, 490, 450) << QRect(1205, 490, 640, 590);
        QTest::newRow("room on the left only")
            << wide << QRect(1400, 300, 490, 450) << QRect(760, 300, 640, 590);
        QTest::newRow("narrower to fit beside")
            << QRect(0, 0, 1440, 900) << QRect(475, 225, 490, 450) << QRect(965, 225, 475, 590);
        QTest::newRow("below, on a tall screen")
            << QRect(0, 0, 800, 1280) << QRect(155, 100, 490, 450) << QRect(155, 550, 640, 590);
        QTest::newRow("over it, under the toolbar, at the side with more room")
            << QRect(0, 0, 1024, 768) << QRect(260, 140, 490, 450) << QRect(604, 220, 420, 548);
        QTest::newRow("more room on the left")
            << QRect(0, 0, 1024, 768) << QRect(300, 140, 490, 450) << QRect(0, 220, 420, 548);
        QTest::newRow("a second screen's coordinates")
            << QRect(1920, 0, 1024, 768) << QRect(2180, 140, 490, 450)
            << QRect(2524, 220, 420, 548);
        // The toolbar at 340 leaves 260 pixels below it, under the 360 minimum, so help rises to y
        // 10 at its full 590 height. With 155 pixels on each side, it lands on the right.
        QTest::newRow("too low to stay under the toolbar")
            << QRect(0, 0, 800, 600) << QRect(155, 260, 490, 340) << QRect(380, 10, 420, 590);
    }

    void place()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, mainWindow);
        QFETCH(QRect, expected);
        const QRect help = HelpPlacement::place(screen, mainWindow, mainWindow.top() + 80,
                                                QSize(640, 590), QSize(420, 360));
        QCOMPARE(help, expected);
        // Every result must lie wholly on the screen, including a screen that does not start at
        // the origin.
        QVERIFY(screen.contains(help));
        // Overlapping the main window only where no side has room.
        const bool roomBeside = expected.left() >= mainWindow.right()
            || expected.right() <= mainWindow.left() || expected.top() >= mainWindow.bottom();
        QCOMPARE(!help.intersects(mainWindow), roomBeside);
    }
};

QTEST_MAIN(TestHelpPlacement)
#include "tst_helpplacement.moc"
