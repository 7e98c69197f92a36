// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "forms/form1.h"
#include "layout/panelarea.h"
#include "presentation/form2.h"
#include "presentation/picturestore.h"
#include "presentation/pictureview.h"

#include "imagediff.h"
#include "scripteddialogs.h"
#include "scriptedsoundplayer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The windows on a screen of device pixel ratio 2: every picture must be drawn
// for the screen's pixels, not drawn at its designed size and scaled up.
namespace {

// The device pixels alone, whatever ratio they were made for.
QImage pixels(const QPixmap &pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}

// A direct rendering of the artwork at a size in device pixels, ratio 1.
QImage direct(const char *resource, QSize size)
{
    return pixels(PictureStore::render(QLatin1String(resource), size));
}

// The stamp done by hand on plain pixel grids: AND with the mask, then OR
// with the sprite, at a device pixel.
QImage stampedByHand(QImage picture, const QImage &mask, const QImage &sprite, QPoint at)
{
    picture.setDevicePixelRatio(1);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (picture.rect().contains(p))
                picture.setPixel(
                    p, ((picture.pixel(p) & mask.pixel(x, y)) | sprite.pixel(x, y)) | 0xff000000u);
        }
    }
    return picture;
}

} // namespace

class TestHighDensity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void toolbarIconsAreDrawnForTheScreen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("resource");
        QTest::newRow("New") << "butNew"
                             << ":/artwork/toolbar-new.svg";
        QTest::newRow("Add, the question mark") << "AddFrame"
                                                << ":/artwork/toolbar-help.svg";
        QTest::newRow("Quit") << "ButQuit"
                              << ":/artwork/toolbar-quit.svg";
    }
    void toolbarIconsAreDrawnForTheScreen()
    {
        QFETCH(QString, button);
        QFETCH(QString, resource);
        QTemporaryDir dir;
        AppContext context;
        context.startUp(dir.path());
        ScriptedDialogs dialogs;
        Form1 form(context, dialogs);
        auto *tool = form.findChild<QToolButton *>(button);
        QVERIFY(tool);
        const QPixmap shown = tool->icon().pixmap(tool->iconSize(), 2.0);
        QCOMPARE(shown.size(), QSize(64, 64));
        QCOMPARE(pixels(shown), direct(resource.toLatin1().constData(), QSize(64, 64)));
        // The window icon too, at each of its sizes.
        const QPixmap icon = form.windowIcon().pixmap(QSize(32, 32), 2.0);
        QCOMPARE(pixels(icon), direct(":/artwork/window-icon.svg", QSize(64, 64)));
    }

    void storePicturesAreDrawnForTheScreen_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("resource");
        QTest::newRow("policeman") << 3 << ":/artwork/image3.svg";
        QTest::newRow("line-up") << 6 << ":/artwork/image6.svg";
        QTest::newRow("start-up artwork") << 7 << ":/artwork/image7.svg";
        QTest::newRow("finished start-up artwork") << 8 << ":/artwork/image8.svg";
        QTest::newRow("head 2") << 12 << ":/artwork/image1-2.svg";
    }
    void storePicturesAreDrawnForTheScreen()
    {
        QFETCH(int, control);
        QFETCH(QString, resource);
        const int index = control > 9 ? control % 10 : 0;
        const int number = control > 9 ? control / 10 : control;
        const QPixmap picture = PictureStore::Form4().image(number, index);
        const QSize designed = PictureStore::imageSize(number, index);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.deviceIndependentSize().toSize(), designed);
        QCOMPARE(pixels(picture), direct(resource.toLatin1().constData(), designed * 2));
    }

    // A head that fits its panel is copied pixel for pixel, centred in the face.
    void panelHeadsKeepTheirPixels()
    {
        const QPixmap head = PictureStore::Form4().image(1, 0); // 150 by 178
        PanelArea area(nullptr);
        area.resize(300, 250);
        area.setPanelCount(1);
        area.setPanel(0, QRect(0, 0, 300, 250), 1, true);
        area.setPicture(0, 10, head, PanelArea::Placement::Centred);
        const QImage grabbed = pixels(area.grab());
        QCOMPARE(grabbed.size(), QSize(600, 500));
        const QRect face(2 * (300 - 150) / 2, 2 * (250 - 178) / 2, 300, 356);
        QCOMPARE(grabbed.copy(face), pixels(head).copy());
    }

    void stillSplashIsDrawnForTheScreen()
    {
        QTemporaryDir dir;
        QFile ini(dir.filePath(AppContext::iniFileName()));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SplashScreen]\r\nAnimations=1\r\n");
        ini.close();
        AppContext context;
        context.startUp(dir.path());
        ScriptedSoundPlayer player;
        Form2 splash(context, player, [] {});
        splash.start();
        auto *view = splash.findChild<PictureView *>(QStringLiteral("PicView"));
        QCOMPARE(view->picture().size(), QSize(440, 578));
        const QImage shown = pixels(view->grab(QRect(0, 0, 220, 289)));
        QCOMPARE(shown, direct(":/artwork/image8.svg", QSize(440, 578)));
        splash.unload();
    }

    // The holes of the animation are drawn for the device pixels and stamped
    // at them where the designed pixels put them: at ratio 2 the first hole
    // covers the 14 by 14 device pixels under the designed 7 by 7.
    void holesAreStampedAtDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRect>("square");
        QTest::newRow("ratio 1") << 1.0 << QRect(82, 240, 7, 7);
        QTest::newRow("ratio 1.5") << 1.5 << QRect(123, 360, 11, 11);
        QTest::newRow("ratio 2") << 2.0 << QRect(164, 480, 14, 14);
    }
    void holesAreStampedAtDevicePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(QRect, square);
        const auto picture = [](int control, qreal at) {
            return PictureStore::renderImage(control, 0, at)
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage wall = picture(7, ratio);
        const QImage sprite = picture(4, ratio);
        const QImage mask = picture(5, ratio);
        QCOMPARE(mask.size(), square.size());
        QCOMPARE(sprite.size(), square.size());
        // All or nothing in every pixel, or AND and OR would tint the wall.
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb m = mask.pixel(x, y);
                QVERIFY(m == qRgb(0, 0, 0) || m == qRgb(255, 255, 255));
                if (m != qRgb(0, 0, 0))
                    QCOMPARE(sprite.pixel(x, y), qRgb(0, 0, 0));
            }
        }
        if (ratio == 1.0) {
            // The designed hole: a disc seven pixels across.
            const char *rows[7]
                = {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."};
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 7; ++x)
                    QCOMPARE(mask.pixel(x, y) == qRgb(0, 0, 0), rows[y][x] == '#');
        } else {
            // Drawn for the pixels, not the designed hole blown up.
            QVERIFY(mask != picture(5, 1.0).scaled(square.size()));
        }

        PictureView view;
        view.resize(225, 293);
        view.setPicture(wall);
        view.stamp(mask, sprite, QPoint(86, 243));
        const QImage after = view.picture();
        QCOMPARE(after.devicePixelRatio(), ratio);
        QCOMPARE(changedArea(wall, after), square);
        QImage expected = stampedByHand(wall, mask, sprite, square.topLeft());
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(after, expected);
        // On this screen the view shows the stamped pixels one for one.
        if (ratio == 2.0)
            QCOMPARE(pixels(view.grab(QRect(0, 0, 220, 289))), pixels(QPixmap::fromImage(after)));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tstui_highdensity.moc"
