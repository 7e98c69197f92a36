// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/form2.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    void stillSplashShowsMainAfterItsTimer();
    void unloadFromOutsideShowsMainOnce();
};

void TestForm2::stillSplashShowsMainAfterItsTimer()
{
    int shown = 0;
    Form2 splash([&shown] { ++shown; });
    QCOMPARE(splash.findChild<QLabel *>("Label2")->text(), QStringLiteral("Panelcrew v1.051"));
    QCOMPARE(splash.size(), QSize(224, 385));
    splash.start();
    QVERIFY(splash.isVisible());
    QCOMPARE(shown, 0);
    QTRY_COMPARE_WITH_TIMEOUT(shown, 1, 3000);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.isLoaded());
    // The main window's first activation unloads the splash again: harmless.
    splash.unload();
    QCOMPARE(shown, 1);
}

void TestForm2::unloadFromOutsideShowsMainOnce()
{
    int shown = 0;
    Form2 splash([&shown] { ++shown; });
    splash.start();
    splash.unload();
    QCOMPARE(shown, 1);
    QTest::qWait(1300); // the timer must not fire a second hand-over
    QCOMPARE(shown, 1);
}

QTEST_MAIN(TestForm2)
#include "tstui_form2.moc"
