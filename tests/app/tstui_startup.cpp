// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstRunSplashGoneBeforeOptions();
};

void TestStartup::firstRunSplashGoneBeforeOptions()
{
    QTemporaryDir folder; // no settings file: a first run
    Startup startup(folder.path());
    bool optionsSeen = false;
    bool splashShownWithOptions = true;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *options = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!options)
            return;
        optionsSeen = true;
        splashShownWithOptions = false;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Form2") && w->isVisible())
                splashShownWithOptions = true;
        }
        options->reject();
    });
    watch.start();
    startup.Main();
    QTRY_VERIFY_WITH_TIMEOUT(optionsSeen, 10000);
    QVERIFY(!splashShownWithOptions);
}

QTEST_MAIN(TestStartup)
#include "tstui_startup.moc"
