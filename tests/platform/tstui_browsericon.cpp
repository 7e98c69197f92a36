// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/browsericon.h"

#include "app/appcontext.h"
#include "forms/form1.h"
#include "pefixture.h"
#include "scripteddialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// Opaque colours in ARGB form; the checks compare pixels exactly against these values.
constexpr quint32 Red = 0xFFD02020;
constexpr quint32 Blue = 0xFF2040C0;

// Top half red, bottom half blue, the right quarter see-through.
quint32 pattern(int x, int y)
{
    Q_UNUSED(x);
    return y < 16 ? Red : Blue;
}
bool seeThrough(int x, int y)
{
    Q_UNUSED(y);
    return x >= 24;
}

// Succeeds only if the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Builds program files with PeFixture in m_dir. It checks that BrowserIcon and Form1's Preview
// button recover the icon's exact pixels, and that damaged files or files that are not regular
// give a null image.
class TestBrowserIcon : public QObject
{
    Q_OBJECT

private:
    // One folder shared by every slot; hostileFiles rewrites the same hostile.exe for each row.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Encodes one picture at every depth so that all rows decode alike. At 32 bits the see-through
    // quarter has alpha 0 and the mask is all false. At 24 bits the mask carries it. Palette
    // depths use indexes 0 and 1 into a two-colour palette, plus the mask.
    static QByteArray patternImage(int bpp)
    {
        if (bpp == 32)
            return PeFixture::bitmapImage(
                32, [](int x, int y) { return seeThrough(x, y) ? 0u : pattern(x, y); },
                [](int, int) { return false; });
        if (bpp == 24)
            return PeFixture::bitmapImage(24, pattern, seeThrough);
        // Palette depths: index 0 red, index 1 blue.
        return PeFixture::bitmapImage(bpp, [](int, int y) { return y < 16 ? 0u : 1u; }, seeThrough,
                                      {Red, Blue});
    }

private slots:
    void depths_data()
    {
        QTest::addColumn<int>("bpp");
        QTest::newRow("32-bit with alpha") << 32;
        QTest::newRow("24-bit with mask") << 24;
        QTest::newRow("8-bit palette") << 8;
        QTest::newRow("4-bit palette") << 4;
        QTest::newRow("1-bit palette") << 1;
    }

    // The icon's own pixels, the right way up, transparent where it is.
    void depths()
    {
        QFETCH(int, bpp);
        const QString exe = path(QStringLiteral("browser%1.exe").arg(bpp));
        QVERIFY(writeFile(exe, PeFixture::program(patternImage(bpp), bpp)));
        // The samples bracket each region: (23,15) is the last red pixel and (0,16) the first blue
        // row, so rows stored upside down would swap the colours.
        const QImage icon = BrowserIcon::fromProgramFile(exe);
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixel(0, 0), Red);
        QCOMPARE(icon.pixel(23, 15), Red);
        QCOMPARE(icon.pixel(0, 16), Blue);
        QCOMPARE(icon.pixel(23, 31), Blue);
        QCOMPARE(qAlpha(icon.pixel(24, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(31, 31)), 0);
    }

    // The Preview button shows the icon on a 33 by 33 light-grey square.
    void previewButtonShowsIcon()
    {
        const QString exe = path(QStringLiteral("browser.exe"));
        QVERIFY(writeFile(exe, PeFixture::program(patternImage(32))));
        AppContext context;
        context.startUp(m_dir.path());
        ScriptedDialogs dialogs;
        Form1 form(context, dialogs);
        auto *button = form.findChild<QToolButton *>(QStringLiteral("butPreview"));
        // cacheKey identifies the icon set on the button, so an unchanged key shows that nothing
        // replaced the built-in icon.
        const qint64 builtIn = button->icon().cacheKey();

        // An empty path, a missing file, a folder and a device must each leave the icon as it was.
        for (const QString &bad : {QString(), path(QStringLiteral("missing.exe")), m_dir.path(),
                                   QStringLiteral("/dev/null")}) {
            form.ShowBrowserIcon(bad);
            QCOMPARE(button->icon().cacheKey(), builtIn);
        }

        form.ShowBrowserIcon(exe);
        // The 32 by 32 icon sits at the top left of the 33 by 33 square, so (0,31) is still blue
        // and column 32 and row 32 show only grey.
        QCOMPARE(button->iconSize(), QSize(33, 33));
        const QImage shown = button->icon().pixmap(QSize(33, 33)).toImage();
        QCOMPARE(shown.size(), QSize(33, 33));
        const QRgb grey = qRgb(192, 192, 192);
        QCOMPARE(shown.pixel(0, 0), Red);
        QCOMPARE(shown.pixel(0, 31), Blue);
        QCOMPARE(shown.pixel(30, 5), grey); // see-through part of the icon
        QCOMPARE(shown.pixel(32, 0), grey); // the square's last column
        QCOMPARE(shown.pixel(0, 32), grey); // and its last row

        // A later path without an icon leaves the browser's icon in place.
        const qint64 browser = button->icon().cacheKey();
        form.ShowBrowserIcon(path(QStringLiteral("missing.exe")));
        QCOMPARE(button->icon().cacheKey(), browser);
    }

    // The window's load draws the stored browser's icon.
    void loadShowsStoredBrowser()
    {
        QTemporaryDir folder;
        const QString exe = folder.filePath(QStringLiteral("browser.exe"));
        QVERIFY(writeFile(exe, PeFixture::program(patternImage(24), 24)));
        // startUp is given the folder that holds PnlCrew.ini, whose [Browser] File entry names the
        // 24-bit program; Form_Load must then draw its icon.
        QVERIFY(writeFile(folder.filePath(QStringLiteral("PnlCrew.ini")),
                          "[Browser]\r\nFile=" + exe.toUtf8() + "\r\n"));
        AppContext context;
        context.startUp(folder.path());
        ScriptedDialogs dialogs;
        Form1 form(context, dialogs);
        form.Form_Load();
        auto *button = form.findChild<QToolButton *>(QStringLiteral("butPreview"));
        QCOMPARE(button->icon().pixmap(QSize(33, 33)).toImage().pixel(0, 0), Red);
    }

    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("stillAnIcon");
        // Each later row, except the PNG one, damages this same valid program in one place.
        const QByteArray good = PeFixture::program(patternImage(32));
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("only MZ") << QByteArray("MZ") << false;
        // Cuts of growing length end inside successive parts of the file; each must give no icon.
        QTest::newRow("cut in the PE header") << good.left(0x50) << false;
        QTest::newRow("cut in the section table") << good.left(0x150) << false;
        QTest::newRow("cut in the resource tree") << good.left(0x230) << false;
        QTest::newRow("cut in the icon image") << good.left(0x200 + 160 + 500) << false;

        QByteArray farOffset = good;
        // Writes a value at 0x3C that puts the PE header far past the end of the file.
        PeFixture::put32(farOffset, 0x3C, 0x7FFFFFF0);
        QTest::newRow("PE header offset past the end") << farOffset << false;

        QByteArray farData = good;
        PeFixture::put32(farData, PeFixture::IconDataEntry, 0xFFFFFF00);
        QTest::newRow("icon data outside the file") << farData << false;

        QByteArray loop = good;
        // The group's name level points back at the root directory.
        PeFixture::put32(loop, PeFixture::ResourceFileOffset + 24, 0x80000000u);
        QTest::newRow("loop in the resource tree") << loop << false;

        QByteArray manyEntries = good;
        // Both 16-bit entry counts of the root directory become 0xFFFF, 131070 entries together,
        // far more than the file holds.
        PeFixture::put16(manyEntries, PeFixture::ResourceFileOffset + 12, 0xFFFF);
        PeFixture::put16(manyEntries, PeFixture::ResourceFileOffset + 14, 0xFFFF);
        QTest::newRow("directory claiming 131070 entries") << manyEntries << false;

        QByteArray huge = good;
        // An icon is still expected: the overstated size in the data entry must not stop the
        // image, which is all present, from being read.
        PeFixture::put32(huge, PeFixture::IconDataEntry + 4, 0xFFFFFFFF);
        QTest::newRow("icon entry claiming 4 GB") << huge << true;
        QByteArray hugeGroup = good;
        // The group data lies after the image, which starts 160 bytes into the resources; as
        // above, its oversized field must still let the icon through.
        PeFixture::put32(hugeGroup,
                         PeFixture::ResourceFileOffset + 160 + patternImage(32).size() + 14 + 4 * 0,
                         0xFFFFFFFF);
        QTest::newRow("group entry claiming 4 GB") << hugeGroup << true;

        QByteArray wide = PeFixture::program(patternImage(32));
        // The image header starts 160 bytes into the resources; a width of 256 and a height of
        // 0x7FFFFFFF describe far more pixels than the bytes present.
        PeFixture::put32(wide, PeFixture::ResourceFileOffset + 160 + 4, 256);
        PeFixture::put32(wide, PeFixture::ResourceFileOffset + 160 + 8, 0x7FFFFFFF);
        QTest::newRow("bitmap larger than its data") << wide << false;

        // A real PNG signature followed by 600 bytes of junk: recognising the signature must not
        // be taken for a decoded image.
        QByteArray png("\x89PNG\r\n\x1a\n", 8);
        png += QByteArray(600, 'x');
        QTest::newRow("broken PNG icon") << PeFixture::program(png) << false;
    }

    // No crash, no hang, no message: an icon only where one is really there.
    void hostileFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, stillAnIcon);
        const QString exe = path(QStringLiteral("hostile.exe"));
        QVERIFY(writeFile(exe, bytes));
        // Compares only whether an image came back, not its pixels.
        QCOMPARE(!BrowserIcon::fromProgramFile(exe).isNull(), stillAnIcon);
    }

    void pngIcon()
    {
        QImage source(32, 32, QImage::Format_ARGB32);
        source.fill(QColor::fromRgba(Blue));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(source.save(&buffer, "PNG"));
        const QString exe = path(QStringLiteral("png.exe"));
        QVERIFY(writeFile(exe, PeFixture::program(png)));
        // An icon stored as PNG data instead of a bitmap must decode to the same blue.
        QCOMPARE(BrowserIcon::fromProgramFile(exe).pixel(5, 5), Blue);
    }

    // Neither is a file to read: nothing is opened that could block.
    void notFiles()
    {
        const QString fifo = path(QStringLiteral("pipe.exe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opening a FIFO for reading blocks until a writer appears, so it must be refused before
        // it is opened; the folder and /dev/zero are not regular files either.
        QVERIFY(BrowserIcon::firstIcon(fifo).isNull());
        QVERIFY(BrowserIcon::firstIcon(m_dir.path()).isNull());
        QVERIFY(BrowserIcon::firstIcon(QStringLiteral("/dev/zero")).isNull());

        // A 2 GB file that holds only zeros (sparse where the file system can).
        QFile big(path(QStringLiteral("big.exe")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // resize fills the file with zeros; QSKIP ends the slot when the space is missing.
        if (!big.resize(qint64(2) << 30))
            QSKIP("no room for a 2 GB file here");
        big.close();
        // A 2 GB file of zeros must still give a null image; the file is removed afterwards.
        QVERIFY(BrowserIcon::fromProgramFile(big.fileName()).isNull());
        big.remove();
    }

    // A program that is no Windows file: the installed desktop entry whose
    // Exec names it gives its icon from the icon theme.
    void desktopEntryRoad()
    {
        // other.desktop names a different program. vendor/web.desktop, in a subfolder, names this
        // program quoted, after env and an assignment and before a %u field code, and its icon
        // must come from [Desktop Entry], not from the action's Icon=x.
        const QString data = path(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/applications/vendor")));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/icons/hicolor/32x32/apps")));
        const QString program = path(QStringLiteral("webbrowser"));
        QVERIFY(writeFile(program, "#!/bin/sh\n"));
        QVERIFY(writeFile(data + QStringLiteral("/applications/other.desktop"),
                          "[Desktop Entry]\nExec=/usr/bin/true\nIcon=other\n"));
        QVERIFY(writeFile(data + QStringLiteral("/applications/vendor/web.desktop"),
                          "[Desktop Entry]\nName=Web\nExec=env LANG=C \"" + program.toUtf8()
                              + "\" %u\nIcon=webbrowser-icon\n[Desktop Action new]\nIcon=x\n"));
        QImage themed(32, 32, QImage::Format_ARGB32);
        themed.fill(QColor::fromRgba(Red));
        QVERIFY(
            themed.save(data + QStringLiteral("/icons/hicolor/32x32/apps/webbrowser-icon.png")));

        // The search covers only the data folders passed in; the second call, for a program that
        // no entry names, must give a null image.
        const QImage icon = BrowserIcon::fromDesktopEntries(program, {data});
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixel(10, 10), Red);
        QVERIFY(
            BrowserIcon::fromDesktopEntries(path(QStringLiteral("browser.exe")), {data}).isNull());
    }
};

QTEST_MAIN(TestBrowserIcon)
#include "tstui_browsericon.moc"
