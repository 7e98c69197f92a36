// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "forms/form1.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// True when a visible top-level widget is named Form2; the tests use it to tell whether the splash
// is still up at the moment a modal window appears.
bool splashShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->objectName() == QLatin1String("Form2") && w->isVisible();
    });
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstRunSplashGoneBeforeOptions();
    void layoutFileOpenedAfterTheSplash_data();
    void layoutFileOpenedAfterTheSplash();
};

void TestStartup::firstRunSplashGoneBeforeOptions()
{
    QTemporaryDir folder; // no settings file: a first run
    Startup startup(folder.path());
    bool optionsSeen = false;
    // Starts at the failing value; only seeing the dialog sets it, with the splash state at that
    // moment.
    bool splashShownWithOptions = true;
    // Polls every 10 ms for a modal dialog, since it appears some time after Main starts; the one
    // found has the splash state recorded and is rejected so startup carries on.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *options = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!options)
            return;
        optionsSeen = true;
        splashShownWithOptions = splashShown();
        options->reject();
    });
    watch.start();
    startup.Main();
    QTRY_VERIFY_WITH_TIMEOUT(optionsSeen, 10000);
    QVERIFY(!splashShownWithOptions);
}

void TestStartup::layoutFileOpenedAfterTheSplash_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("lastFrame"); // -1: the start state, nothing to edit

    const QString data = QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/");
    QTest::newRow("layout file") << data + "worked.pcw" << QStringList() << 2;
    QTest::newRow("missing file") << data + "no such file.pcw" << QStringList {"File Not Found"}
                                  << -1;
    QTest::newRow("damaged file") << data + "plain.txt" << QStringList {"Unable To Load File."}
                                  << -1;
}

// The file named at start goes the way of Open: its messages over the main
// window once the splash is gone, then the layout or the start state.
void TestStartup::layoutFileOpenedAfterTheSplash()
{
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    QFETCH(int, lastFrame);

    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("PnlCrew.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // A settings file is written so the run is not a first run, which would bring up Options
    // instead of the layout.
    ini.write("[SplashScreen]\r\nAnimations=1\r\n");
    ini.close();

    Startup startup(folder.path());
    startup.setLayoutFile(file);
    QStringList shown;
    // Starts true and is ANDed with each message's check, so a single message shown while the
    // splash is visible fails the test.
    bool splashGone = true;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown << box->text();
        splashGone = splashGone && !splashShown();
        box->accept();
    });
    watch.start();
    startup.Main();
    // The long limit leaves time for the splash to run its course before the main window appears.
    QTRY_VERIFY_WITH_TIMEOUT(startup.mainWindow() && startup.mainWindow()->isVisible(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shown, messages, 5000);
    QVERIFY(splashGone);

    const LayoutEditor &editor = startup.mainWindow()->editor();
    // Compile is enabled only with a layout loaded, which is how the start state (-1) is told
    // apart from a loaded file.
    QCOMPARE(editor.controls().isEnabled(QStringLiteral("ButCompile")), lastFrame >= 0);
    if (lastFrame >= 0)
        QCOMPARE(editor.state().LastFrame, lastFrame);
}

QTEST_MAIN(TestStartup)
#include "tstui_startup.moc"
