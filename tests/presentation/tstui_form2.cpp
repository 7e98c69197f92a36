// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "platform/qtsoundplayer.h"
#include "presentation/form2.h"
#include "presentation/picturestore.h"
#include "presentation/pictureview.h"

#include "imagediff.h"
#include "scriptedsoundplayer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A settings file with the given Animations value (or none at all) in a fresh
// program folder; the context reads it as the start routine does.
struct Folder
{
    QTemporaryDir dir;
    AppContext context;

    explicit Folder(const char *animations = nullptr)
    {
        if (animations) {
            QFile ini(dir.filePath(AppContext::iniFileName()));
            ini.open(QIODevice::WriteOnly);
            ini.write(QByteArray("[SplashScreen]\r\nAnimations=") + animations + "\r\n");
        }
        context.startUp(dir.path());
    }
};

// Picture Image<control> of the store, in the pixel format the splash stamps.
QImage storeImage(int control)
{
    return PictureStore::Form4().image(control).toImage().convertToFormat(QImage::Format_RGB32);
}

PictureView *view(Form2 &splash)
{
    return splash.findChild<PictureView *>(QStringLiteral("PicView"));
}

} // namespace

class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    void animationSetting_data();
    void animationSetting();
    void stillSplashShowsMainAfterItsTimer();
    void unloadFromOutsideShowsMainOnce();
    void holeCoversItsSquare_data();
    void holeCoversItsSquare();
    void eachShotFollowsItsHole();
    void soundsEndByOneDeadline();
    void soundPathsFollowTheProgramFolder_data();
    void soundPathsFollowTheProgramFolder();
    void installedSoundsComeFromTheDataFolder();
    void animationCannotBeClosed();
    void badSoundFilesLetTheAnimationFinish();
};

void TestForm2::animationSetting_data()
{
    QTest::addColumn<QByteArray>("animations");
    QTest::addColumn<bool>("animates");
    QTest::newRow("no settings file (first run: 0)") << QByteArray() << true;
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("0 = On") << QByteArray("0") << true;
    QTest::newRow("not a number") << QByteArray("On") << true;
    QTest::newRow("1 = Off") << QByteArray("1") << false;
    QTest::newRow("-1 = no choice made") << QByteArray("-1") << false;
    QTest::newRow("number with blanks") << QByteArray(" 1 ") << false;
}

void TestForm2::animationSetting()
{
    QFETCH(QByteArray, animations);
    QFETCH(bool, animates);
    Folder folder(animations.isNull() ? nullptr : animations.constData());
    ScriptedSoundPlayer player;
    int shown = 0;
    Form2 splash(folder.context, player, [&shown] { ++shown; });
    splash.start();

    QVERIFY(splash.isVisible());
    QCOMPARE(splash.findChild<QLabel *>("Label2")->text(), QStringLiteral("Panelcrew v1.051"));
    QCOMPARE(splash.findChild<QTimer *>("Timer1")->isActive(), !animates);
    QCOMPARE(player.played.size(), animates ? 50 : 0);
    // The animation hands over at its end; the still picture waits for its timer.
    QCOMPARE(shown, animates ? 1 : 0);
    const QImage picture = view(splash)->picture();
    QCOMPARE(picture.size(), QSize(220, 289));
    if (!animates)
        QCOMPARE(picture, storeImage(8));
}

void TestForm2::stillSplashShowsMainAfterItsTimer()
{
    Folder folder("1");
    ScriptedSoundPlayer player;
    int shown = 0;
    Form2 splash(folder.context, player, [&shown] { ++shown; });
    QCOMPARE(splash.size(), QSize(224, 385));
    splash.start();
    QVERIFY(splash.isVisible());
    QCOMPARE(shown, 0);
    // A close request from the window system is refused: the splash keeps its time.
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(!splash.windowHandle()->close());
    QVERIFY(splash.isVisible());
    QCOMPARE(shown, 0);
    QTRY_COMPARE_WITH_TIMEOUT(shown, 1, 3000);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.isLoaded());
    QVERIFY(player.played.isEmpty());
    // The main window's first activation unloads the splash again: harmless.
    splash.unload();
    QCOMPARE(shown, 1);
}

void TestForm2::unloadFromOutsideShowsMainOnce()
{
    Folder folder("1");
    ScriptedSoundPlayer player;
    int shown = 0;
    Form2 splash(folder.context, player, [&shown] { ++shown; });
    splash.start();
    splash.unload();
    QCOMPARE(shown, 1);
    QTest::qWait(1300); // the timer must not fire a second hand-over
    QCOMPARE(shown, 1);
}

void TestForm2::holeCoversItsSquare_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("even x, odd y: the first hole") << QPoint(86, 243) << QPoint(82, 240);
    QTest::newRow("odd x shifts by 3") << QPoint(87, 243) << QPoint(84, 240);
    QTest::newRow("even y") << QPoint(86, 244) << QPoint(82, 240);
    QTest::newRow("odd x, even y") << QPoint(87, 244) << QPoint(84, 240);
    QTest::newRow("odd y shifts by 3") << QPoint(10, 11) << QPoint(6, 8);
    QTest::newRow("at the corner, partly outside") << QPoint(0, 0) << QPoint(-4, -4);
}

void TestForm2::holeCoversItsSquare()
{
    QFETCH(QPoint, centre);
    QFETCH(QPoint, topLeft);
    const QImage mask = storeImage(5);
    const QImage sprite = storeImage(4);
    QCOMPARE(mask.size(), QSize(7, 7));
    QCOMPARE(sprite.size(), QSize(7, 7));

    QImage plain(220, 289, QImage::Format_RGB32);
    plain.fill(QColor(240, 226, 188));
    PictureView view;
    view.setPicture(plain);
    view.stamp(mask, sprite, centre);
    const QImage after = view.picture();

    const QRect square(topLeft, QSize(7, 7));
    QCOMPARE(changedArea(plain, after), square & plain.rect());
    // Inside the square the mask's black takes the sprite's colours; its white
    // leaves the wall as it was.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const QPoint at = topLeft + QPoint(x, y);
            if (!plain.rect().contains(at))
                continue;
            const QRgb expected
                = qGray(mask.pixel(x, y)) == 0 ? sprite.pixel(x, y) : plain.pixel(at);
            QCOMPARE(after.pixel(at), expected);
        }
    }
    // The dark centre of the hole lies on the centre pixel.
    QCOMPARE(QColor(after.pixel(centre)), QColor(0x18, 0x18, 0x18));
}

void TestForm2::eachShotFollowsItsHole()
{
    Folder folder("0");
    ScriptedSoundPlayer player;
    QList<QImage> heard; // the picture at each sound
    int shown = 0;
    Form2 splash(folder.context, player, [&shown] { ++shown; });
    player.onPlay = [&](const QString &) {
        QCOMPARE(shown, 0);
        heard.append(view(splash)->picture());
    };
    splash.start();
    QCOMPARE(shown, 1);

    const QString gunshot = folder.dir.filePath(QStringLiteral("Gunshot5.wav"));
    const QString shells = folder.dir.filePath(QStringLiteral("shells.wav"));
    QCOMPARE(player.played, QStringList(49, gunshot) << shells);

    // Each gunshot is heard with one more hole on the wall than the one before;
    // the first hole is the one at (86, 243), and the shells add none.
    QImage before = storeImage(7);
    const QRect first = changedArea(before, heard.first());
    QCOMPARE(first, QRect(82, 240, 7, 7));
    for (int i = 0; i < 49; ++i) {
        const QRect added = changedArea(before, heard[i]);
        QVERIFY2(!added.isEmpty() && added.width() <= 7 && added.height() <= 7,
                 qPrintable(QStringLiteral("shot %1").arg(i + 1)));
        QVERIFY(added.top() >= 220 && added.bottom() <= 276);
        before = heard[i];
    }
    QCOMPARE(heard[49], heard[48]);
}

void TestForm2::soundsEndByOneDeadline()
{
    // Sound files that claim to be long (a header saying 15 s per shot) may
    // hold the animation only so long, all sounds together.
    Folder folder("0");
    ScriptedSoundPlayer player;
    qint64 leftAtFirst = -1;
    player.onPlay = [&](const QString &) {
        if (leftAtFirst < 0)
            leftAtFirst = player.deadlines.first().remainingTime();
    };
    Form2 splash(folder.context, player, [] {});
    splash.start();
    QCOMPARE(player.deadlines.size(), 50);
    for (const QDeadlineTimer &until : std::as_const(player.deadlines))
        QCOMPARE(until.deadlineNSecs(), player.deadlines.first().deadlineNSecs());
    // Room for the shipped sounds (49 gunshots of 340 ms and 1.5 s of shells),
    // and for longer ones, but not for minutes.
    QVERIFY2(leftAtFirst >= 49 * 340 + 1500 && leftAtFirst <= 60000,
             qPrintable(QString::number(leftAtFirst)));
}

void TestForm2::soundPathsFollowTheProgramFolder_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("gunshot");
    QTest::newRow("root folder: no second separator") << "/"
                                                      << "/Gunshot5.wav";
    QTest::newRow("ordinary folder") << "/nonexistent/pc"
                                     << "/nonexistent/pc/Gunshot5.wav";
}

void TestForm2::soundPathsFollowTheProgramFolder()
{
    QFETCH(QString, programFolder);
    AppContext context;
    context.startUp(programFolder); // no settings file there: the animation runs
    ScriptedSoundPlayer player;
    Form2 splash(context, player, [] {});
    splash.start();
    QCOMPARE(player.played.size(), 50);
    QTEST(player.played.first(), "gunshot");
    QCOMPARE(player.played.last(), QString(player.played.first()).replace("Gunshot5", "shells"));
}

void TestForm2::installedSoundsComeFromTheDataFolder()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("usr/bin") && QDir(root.path()).mkpath("usr/share/panelcrew"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config"))); // no settings: animated
    AppContext context;
    context.startUp(ProgramFolders::forProgram(root.filePath("usr/bin")));
    ScriptedSoundPlayer player;
    Form2 splash(context, player, [] {});
    splash.start();
    QCOMPARE(player.played.size(), 50);
    QCOMPARE(player.played.first(), root.filePath("usr/share/panelcrew/Gunshot5.wav"));
    QCOMPARE(player.played.last(), root.filePath("usr/share/panelcrew/shells.wav"));
}

void TestForm2::animationCannotBeClosed()
{
    Folder folder("0");
    ScriptedSoundPlayer player;
    int shown = 0;
    Form2 splash(folder.context, player, [&shown] { ++shown; });
    player.onPlay = [&](const QString &) {
        if (player.played.size() == 10)
            splash.close();
    };
    splash.start();
    QCOMPARE(player.played.size(), 50);
    QCOMPARE(shown, 1);
    QVERIFY(splash.isLoaded());
    // The main window's first activation then closes it; that hand-over changes nothing.
    splash.unload();
    QVERIFY(!splash.isLoaded());
}

void TestForm2::badSoundFilesLetTheAnimationFinish()
{
    // With the real player: a text file as the gunshot, an empty file as the
    // shells; on a machine without sound there is nothing to open at all.
    Folder folder("0");
    QFile text(folder.dir.filePath(QStringLiteral("Gunshot5.wav")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("RIFF but not a sound\n");
    text.close();
    QFile empty(folder.dir.filePath(QStringLiteral("shells.wav")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    QtSoundPlayer player;
    int shown = 0;
    Form2 splash(folder.context, player, [&shown] { ++shown; });
    splash.start();
    QCOMPARE(shown, 1);
    QVERIFY(changedArea(storeImage(7), view(splash)->picture()).isValid());
}

QTEST_MAIN(TestForm2)
#include "tstui_form2.moc"
