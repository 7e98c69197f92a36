// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/formdesign.h"
#include "layout/panelarea.h"

#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Gives the area its size and a shown panel on each rectangle.
void placePanels(PanelArea &area, QSize size, const QList<QRect> &panels, int appearance = 1)
{
    area.resize(size);
    area.setPanelCount(panels.size());
    for (qsizetype k = 0; k < panels.size(); ++k)
        area.setPanel(k, panels[k], appearance, true);
}

} // namespace

// The drawing area paints each panel's box and face itself; a panel must look
// exactly like a plain box frame with the panel's line width and colours, at
// every size.
class TestPanelArea : public QObject
{
    Q_OBJECT

private slots:
    void looksLikePlainBox_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::addColumn<QSize>("size");
        QTest::newRow("plain") << 1 << QSize(84, 15);
        QTest::newRow("selected") << 6 << QSize(84, 15);
        QTest::newRow("selected, narrower than two borders") << 6 << QSize(5, 40);
        QTest::newRow("selected, one pixel high") << 6 << QSize(30, 1);
        QTest::newRow("selected, face one pixel") << 6 << QSize(7, 7);
    }

    void looksLikePlainBox()
    {
        QFETCH(int, appearance);
        QFETCH(QSize, size);
        const bool selected = appearance == 6;
        QWidget parent;
        PanelArea area(&parent);
        placePanels(area, size, {QRect(QPoint(0, 0), size)}, appearance);

        QFrame box(&parent);
        box.setFrameStyle(QFrame::Box | QFrame::Plain);
        box.setLineWidth(selected ? 3 : 1);
        QPalette pal = box.palette();
        pal.setColor(QPalette::Window, selected ? QColor(255, 255, 224) : FormDesign::Grey);
        pal.setColor(QPalette::WindowText, selected ? QColor(0, 0, 128) : QColor(Qt::black));
        box.setPalette(pal);
        box.setAutoFillBackground(true);
        box.resize(size);

        QCOMPARE(area.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 box.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void pictureCentredInFace()
    {
        QWidget parent;
        PanelArea area(&parent);
        placePanels(area, QSize(100, 80), {QRect(20, 10, 40, 30)});
        QPixmap picture(10, 6);
        picture.fill(Qt::red);
        area.setPicture(0, 0, picture, PanelArea::Placement::Centred);
        const QImage image = area.grab().toImage();
        // The face is (21, 11) to (58, 38): the 10 by 6 picture starts at (35, 22).
        QCOMPARE(image.pixelColor(35, 22), QColor(Qt::red));
        QCOMPARE(image.pixelColor(44, 27), QColor(Qt::red));
        QVERIFY(image.pixelColor(34, 22) != QColor(Qt::red));
        QVERIFY(image.pixelColor(45, 27) != QColor(Qt::red));
        QVERIFY(image.pixelColor(35, 21) != QColor(Qt::red));
    }

    // Without a button the pointer belongs to the panel under it (the later
    // one where panels overlap); a press holds it for its panel until the last
    // button is up, wherever the pointer goes; empty space passes it on.
    void pointerGoesToPanelUnderItOrToThePressedOne()
    {
        QWidget parent;
        PanelArea area(&parent);
        // Panel 1 overlaps panel 0; panel 2 is hidden.
        const QRect hidden(0, 50, 100, 50);
        placePanels(area, QSize(200, 100), {QRect(0, 0, 100, 50), QRect(90, 0, 60, 50), hidden});
        area.setPanel(2, hidden, 1, false);
        QSignalSpy pressed(&area, &PanelArea::pressed);
        QSignalSpy moved(&area, &PanelArea::moved);
        QSignalSpy released(&area, &PanelArea::released);
        const auto send = [&area](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                  Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, area.mapToGlobal(at), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(&area, &event);
            return event.isAccepted();
        };
        const auto last = [](const QSignalSpy &spy) {
            const QList<QVariant> &a = spy.last();
            return QStringLiteral("%1 %2 %3,%4")
                .arg(a[0].toInt())
                .arg(a[1].toInt())
                .arg(a[2].toFloat())
                .arg(a[3].toFloat());
        };

        QVERIFY(send(QEvent::MouseMove, QPoint(10, 20), Qt::NoButton, Qt::NoButton));
        QCOMPARE(last(moved), QStringLiteral("0 0 150,300"));
        QVERIFY(send(QEvent::MouseMove, QPoint(95, 20), Qt::NoButton, Qt::NoButton));
        QCOMPARE(last(moved), QStringLiteral("1 0 75,300"));
        send(QEvent::MouseMove, QPoint(10, 70), Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseMove, QPoint(170, 20), Qt::NoButton, Qt::NoButton);
        QCOMPARE(moved.size(), 2);

        QVERIFY(send(QEvent::MouseButtonPress, QPoint(10, 20), Qt::LeftButton, Qt::LeftButton));
        QCOMPARE(last(pressed), QStringLiteral("0 1 150,300"));
        QVERIFY(send(QEvent::MouseMove, QPoint(170, 60), Qt::NoButton, Qt::LeftButton));
        QCOMPARE(last(moved), QStringLiteral("0 1 2550,900"));
        // A second button while the first is held: still panel 0.
        QVERIFY(send(QEvent::MouseButtonPress, QPoint(95, 20), Qt::RightButton,
                     Qt::LeftButton | Qt::RightButton));
        QCOMPARE(last(pressed), QStringLiteral("0 3 1425,300"));
        QVERIFY(send(QEvent::MouseButtonRelease, QPoint(95, 20), Qt::RightButton, Qt::LeftButton));
        QCOMPARE(last(released), QStringLiteral("0 3 1425,300"));
        QVERIFY(send(QEvent::MouseButtonRelease, QPoint(95, 20), Qt::LeftButton, Qt::NoButton));
        QCOMPARE(last(released), QStringLiteral("0 1 1425,300"));
        QVERIFY(send(QEvent::MouseMove, QPoint(95, 20), Qt::NoButton, Qt::NoButton));
        QCOMPARE(last(moved), QStringLiteral("1 0 75,300"));

        // A press on empty space holds nothing: its moves and release pass on.
        QVERIFY(!send(QEvent::MouseButtonPress, QPoint(170, 20), Qt::LeftButton, Qt::LeftButton));
        QVERIFY(!send(QEvent::MouseMove, QPoint(10, 20), Qt::NoButton, Qt::LeftButton));
        QVERIFY(!send(QEvent::MouseButtonRelease, QPoint(10, 20), Qt::LeftButton, Qt::NoButton));
        QCOMPARE(pressed.size(), 2);
        QCOMPARE(moved.size(), 4);
        QCOMPARE(released.size(), 2);
    }
};

QTEST_MAIN(TestPanelArea)
#include "tstui_panelarea.moc"
