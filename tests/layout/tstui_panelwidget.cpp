// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/panelwidget.h"

#include <QImage>
#include <QTest>

// The panel paints its box and face itself; it must look exactly like a plain
// box frame with the panel's line width and colours, at every size.
class TestPanelWidget : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an appearance code with a panel size; 6 gives the selected look, and the
    // small sizes cover a box narrower than two borders, one only a pixel high, and one whose face
    // is a single pixel.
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
        QWidget parent;
        // The reference box copies the panel's own line width and palette, so this test checks
        // only the painting, not which width or colours each appearance chooses.
        PanelWidget panel(0, &parent);
        panel.setAppearance(appearance);
        panel.resize(size);

        QFrame box(&parent);
        box.setFrameStyle(QFrame::Box | QFrame::Plain);
        box.setLineWidth(panel.lineWidth());
        box.setPalette(panel.palette());
        box.setAutoFillBackground(true);
        box.resize(size);

        // Both grabs are converted to RGB32 first, so a difference in image format or alpha cannot
        // fail the comparison and only the pixels count.
        QCOMPARE(panel.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 box.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void pictureCentredInFace()
    {
        QWidget parent;
        PanelWidget panel(0, &parent);
        // With the face running from (1, 1) to (38, 28) the picture is centred by (38 - 10) / 2 +
        // 1 = 15 across and (28 - 6) / 2 + 1 = 12 down.
        panel.resize(40, 30);
        QPixmap picture(10, 6);
        picture.fill(Qt::red);
        panel.setPicture(0, picture);
        const QImage image = panel.grab().toImage();
        // The face is (1, 1) to (38, 28): the 10 by 6 picture starts at (15, 12).
        QCOMPARE(image.pixelColor(15, 12), QColor(Qt::red));
        // The last red pixel is (15 + 9, 12 + 5) = (24, 17); the checks below find no red one
        // pixel beyond the left, right and top edges.
        QCOMPARE(image.pixelColor(24, 17), QColor(Qt::red));
        QVERIFY(image.pixelColor(14, 12) != QColor(Qt::red));
        QVERIFY(image.pixelColor(25, 17) != QColor(Qt::red));
        QVERIFY(image.pixelColor(15, 11) != QColor(Qt::red));
    }
};

QTEST_MAIN(TestPanelWidget)
#include "tstui_panelwidget.moc"
