// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "forms/artwork.h"
#include "forms/form1.h"
#include "layout/panelarea.h"
#include "presentation/characterchoice.h"
#include "presentation/picturestore.h"

#include "layoutfixtures.h"
#include "scripteddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Compares each pixel's full ARGB value to colour and stops at the first mismatch. An image with
// no pixels yields true.
bool allPixels(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

// Clicks a button of the modal dialog that the next event loop turn shows.
void answerModal(const QString &buttonName)
{
    // A zero-delay single shot runs only after the caller has entered the dialog's own event loop,
    // so the modal widget exists by then. QVERIFY here returns from the lambda alone: a missing
    // dialog or button records a failure, but the clicked slot's test method carries on.
    QTimer::singleShot(0, [buttonName] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        auto *button = modal->findChild<QAbstractButton *>(buttonName);
        QVERIFY(button);
        button->click();
    });
}

} // namespace

class TestFramePictures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Each of these is created in init and deleted in cleanup, so every test slot gets a fresh
    // context, dialog script and loaded Form1.
    AppContext *m_context = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    Form1 *m_form = nullptr;

    // Lists each panel's pictureId in panel order. A panel whose pixmap does not share the store's
    // cacheKey for that id gets an extra -100 after its id, so any copy or re-render makes the
    // comparison fail.
    QList<int> panelPictures() const
    {
        QList<int> ids;
        for (const PanelArea::Panel &p : m_form->panels()) {
            ids.append(p.pictureId);
            // The panel shows the very pixmap the store holds for that id.
            if (p.picture.cacheKey() != PictureStore::Form4().picture(p.pictureId).cacheKey())
                ids.append(-100);
        }
        return ids;
    }

private slots:
    void init()
    {
        m_context = new AppContext;
        m_context->startUp(m_dir.path());
        // Cleared after startUp and before Form1 is built, so the form loads as on a later run
        // rather than the first.
        m_context->FirstRun = false;
        m_dialogs = new ScriptedDialogs;
        m_form = new Form1(*m_context, *m_dialogs);
        m_form->Form_Load();
    }

    void cleanup()
    {
        // Deleted in reverse order of creation, because the form holds the context and dialogs by
        // reference.
        delete m_form;
        delete m_dialogs;
        delete m_context;
    }

    void storeImages_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        // Index k of both head controls, 1 and 2, shares the size heads[k]. This gives ten rows,
        // Image1(0) to Image2(4).
        const QSize heads[] = {{150, 178}, {150, 182}, {172, 157}, {168, 162}, {180, 149}};
        for (int control : {1, 2})
            for (int k = 0; k < 5; ++k)
                QTest::addRow("Image%d(%d)", control, k) << control << k << heads[k];
        QTest::newRow("Image3") << 3 << 0 << QSize(216, 208);
        QTest::newRow("Image6") << 6 << 0 << QSize(421, 185);
        QTest::newRow("Image9") << 9 << 0 << QSize(10, 10);
    }

    // Each picture at its designed size, rendered once and then shared.
    void storeImages()
    {
        QFETCH(int, control);
        QFETCH(int, index);
        QFETCH(QSize, size);
        PictureStore &store = PictureStore::Form4();
        const QPixmap first = store.image(control, index);
        QCOMPARE(first.size(), size);
        // A second lookup must return the same cacheKey, which shows the store renders each
        // picture once and hands out the shared pixmap afterwards.
        QCOMPARE(store.image(control, index).cacheKey(), first.cacheKey());
        const QImage image = first.toImage();
        // Control 9 is a plain white 10x10 square, so it is expected to hold nothing but white.
        if (control == 9) {
            QVERIFY(allPixels(image, qRgb(255, 255, 255)));
        } else {
            // Something is drawn, and the heads are drawn on white.
            QVERIFY(!allPixels(image, image.pixel(0, 0)));
            if (control <= 2)
                QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        }
        // Control 2's heads share control 1's sizes, but must be different drawings.
        if (control == 2)
            QVERIFY(image != store.image(1, index).toImage());
    }

    void storeRefusesUnknownPictures()
    {
        PictureStore &store = PictureStore::Form4();
        // Index 5 and index -1 fall outside the five heads, and index 1 lies beyond control 3's
        // single picture; control 0 and NoPicture are unknown. Each of these yields a null pixmap.
        QVERIFY(store.image(1, 5).isNull());
        QVERIFY(store.image(2, -1).isNull());
        QVERIFY(store.image(3, 1).isNull());
        QVERIFY(store.image(0).isNull());
        QVERIFY(store.picture(CharacterChoice::NoPicture).isNull());
    }

    void windowArtwork_data()
    {
        QTest::addColumn<QPixmap>("pixmap");
        QTest::addColumn<QSize>("size");
        for (const char *name : {"butPreview", "butNew", "ButOpen", "butSave", "AddFrame",
                                 "ButRemove", "ButCompile", "butOptions", "ButQuit", "ButHelp"})
            QTest::newRow(name) << Artwork::forButton(QLatin1String(name)).pixmap(32, 32)
                                << QSize(32, 32);
        QTest::newRow("window icon") << Artwork::windowIcon().pixmap(32, 32) << QSize(32, 32);
        QTest::newRow("open folder") << Artwork::openFolder() << QSize(22, 19);
        QTest::newRow("strip") << Artwork::makerStrip() << QSize(395, 40);
        QTest::newRow("logo") << Artwork::logo() << QSize(64, 40);
        QTest::newRow("columns drawing") << Artwork::columnsDrawing() << QSize(100, 125);
        QTest::newRow("rows drawing") << Artwork::rowsDrawing() << QSize(100, 125);
    }

    // Every picture of the windows exists at its designed size and shows something.
    void windowArtwork()
    {
        QFETCH(QPixmap, pixmap);
        QFETCH(QSize, size);
        QCOMPARE(pixmap.size(), size);
        const QImage image = pixmap.toImage();
        QVERIFY(!allPixels(image, image.pixel(0, 0)));
    }

    void panelsShowTheirPictures()
    {
        const int cols = CharacterChoice::ColumnHeads;
        const int rows = CharacterChoice::RowHeads;
        newLayout(m_form->editor(), QStringLiteral("Cols"), 3);
        m_form->syncFromEditor();
        // A three-column layout takes ids ColumnHeads to ColumnHeads + 2. The two-row layout that
        // follows takes RowHeads + 3 and RowHeads + 4.
        QCOMPARE(panelPictures(), QList<int>({cols, cols + 1, cols + 2}));
        newLayout(m_form->editor(), QStringLiteral("Rows"), 2);
        m_form->syncFromEditor();
        QCOMPARE(panelPictures(), QList<int>({rows + 3, rows + 4}));

        // With Visibility "1", applyCharactersToAll gives every panel the Blank picture. Setting
        // it back to "0" returns the rows heads RowHeads + 2 and RowHeads + 3.
        m_context->Visibility = QStringLiteral("1");
        m_form->applyCharactersToAll();
        QCOMPARE(panelPictures(), QList<int>(2, CharacterChoice::Blank));
        // The blank whitens the whole face; a head sits in the middle of the panel.
        const QRect first = m_form->panels().first().geometry;
        const auto firstPanel
            = [this, first] { return m_form->panelArea()->grab(first).toImage(); };
        // Points 5 pixels in from the first panel's top-left and bottom-right corners are white
        // under the blank. Once the heads return, the top-left point shows grey (192, 192, 192).
        QCOMPARE(firstPanel().pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(firstPanel().pixel(first.width() - 6, first.height() - 6), qRgb(255, 255, 255));
        m_context->Visibility = QStringLiteral("0");
        m_form->applyCharactersToAll();
        QCOMPARE(panelPictures(), QList<int>({rows + 2, rows + 3}));
        QCOMPARE(firstPanel().pixel(5, 5), qRgb(192, 192, 192));
    }

    // The line-up stays through a cancelled New and goes for good with a new layout.
    void lineUpUntilFirstLayout()
    {
        m_form->Form_Activate();
        auto *lineUp = m_form->findChild<QLabel *>(QStringLiteral("FrmScreenPicture"));
        QVERIFY(lineUp);
        QCOMPARE(lineUp->pixmap().cacheKey(), PictureStore::Form4().image(6).cacheKey());
        QVERIFY(!lineUp->isHidden());
        // Answering the New dialog with Command2 leaves the line-up showing. Command1 then builds
        // a new layout, which hides the line-up and leaves exactly one panel.
        answerModal(QStringLiteral("Command2"));
        m_form->butNew_Click();
        QVERIFY(!lineUp->isHidden());
        answerModal(QStringLiteral("Command1"));
        m_form->butNew_Click();
        QVERIFY(lineUp->isHidden());
        QCOMPARE(m_form->panels().size(), 1);
    }
};

QTEST_MAIN(TestFramePictures)
#include "tstui_framepictures.moc"
