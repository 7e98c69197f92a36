// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/browserpreview.h"
#include "layout/layouteditor.h"

#include "layoutfixtures.h"
#include "scripteddde.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the static helpers of BrowserPreview without a GUI: the preview file path, text to bytes,
// writing, the browser field test, the service name and the DDE conversation, driven through
// ScriptedDde.
class TestBrowserPreview : public QObject
{
    Q_OBJECT

private slots:
    void filePath_data();
    void filePath();
    void singleFrameFileByteForByte();
    void bytesOutsideTheCodePage_data();
    void bytesOutsideTheCodePage();
    void writeOverwritesOrFailsCleanly();
    void browserChosen_data();
    void browserChosen();
    void serviceName_data();
    void serviceName();
    void ddeConversation_data();
    void ddeConversation();
};

void TestBrowserPreview::filePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    // The root already ends in a separator, and the result has one slash, not two; a folder with
    // blanks is kept as it is, unquoted.
    QTest::newRow("root") << "/"
                          << "/HTMLFile.HTM";
    QTest::newRow("folder") << "/opt/app"
                            << "/opt/app/HTMLFile.HTM";
    QTest::newRow("blanks") << "/opt/my app"
                            << "/opt/my app/HTMLFile.HTM";
}

void TestBrowserPreview::filePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(BrowserPreview::filePath(folder), path);
}

void TestBrowserPreview::singleFrameFileByteForByte()
{
    LayoutEditor editor;
    newLayout(editor, QStringLiteral("Cols"), 1);
    editor.state().FrameSources[0] = QStringLiteral("File:///C|/x/a.htm");

    // CRLF line ends throughout; a single frame gets the whole 100% width, and its source is
    // written verbatim, "|" included.
    const QByteArray expected = "<HEAD>\r\n"
                                "<FRAMESET COLS=\"100%\">\r\n"
                                "  <FRAME SCROLLING=AUTO SRC=\"File:///C|/x/a.htm\">\r\n"
                                " </FRAMESET>\r\n"
                                "</HEAD>\r\n";
    const QByteArray bytes = BrowserPreview::fileBytes(BrowserPreview::fileText(editor.state()));
    QCOMPARE(bytes, expected);

    QTemporaryDir dir;
    const QString path = BrowserPreview::filePath(dir.path());
    QString error;
    // Reading the file back gives the very same bytes, so writeFile adds no mark or line-end
    // translation of its own.
    QVERIFY(BrowserPreview::writeFile(path, bytes, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void TestBrowserPreview::bytesOutsideTheCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Characters in the code page become single bytes (é as 0xE9, € as 0x80); others become
    // decimal references, so Ω, U+03A9, gives &#937;, and U+1F600 gives one &#128512; rather than
    // one reference per UTF-16 half.
    QTest::newRow("latin") << QStringLiteral("caf\u00e9") << QByteArray("caf\xe9");
    QTest::newRow("euro in the code page") << QStringLiteral("\u20ac") << QByteArray("\x80");
    QTest::newRow("greek as reference") << QStringLiteral("a\u03a9b") << QByteArray("a&#937;b");
    QTest::newRow("beyond 16 bits as one reference")
        << QString::fromUtf8("\xf0\x9f\x98\x80") << QByteArray("&#128512;");
}

void TestBrowserPreview::bytesOutsideTheCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(BrowserPreview::fileBytes(text), bytes);
}

void TestBrowserPreview::writeOverwritesOrFailsCleanly()
{
    QTemporaryDir dir;
    const QString path = BrowserPreview::filePath(dir.path());
    QString error;
    QVERIFY(BrowserPreview::writeFile(path, "a longer first preview", &error));
    // The shorter second write leaves only "second", so the old file is truncated rather than
    // partly overwritten.
    QVERIFY(BrowserPreview::writeFile(path, "second", &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second"));

    // A folder where the file belongs: a failure with a reason, the folder kept.
    QTemporaryDir other;
    const QString blocked = BrowserPreview::filePath(other.path());
    QVERIFY(QDir().mkdir(blocked));
    QVERIFY(!BrowserPreview::writeFile(blocked, "x", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(blocked).isDir());
}

void TestBrowserPreview::browserChosen_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("chosen");
    // Only spaces count as blank: leading spaces before a path still count as a choice, and a lone
    // tab counts as chosen.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("three spaces") << "   " << false;
    QTest::newRow("path after spaces") << "  /usr/bin/browser" << true;
    QTest::newRow("tab is no space") << "\t" << true;
}

void TestBrowserPreview::browserChosen()
{
    QFETCH(QString, field);
    QFETCH(bool, chosen);
    QCOMPARE(BrowserPreview::browserChosen(field), chosen);
}

void TestBrowserPreview::serviceName_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("service");
    // The name is the last component after "\" or "/", cut at its first dot: "MY.BROWSER.EXE"
    // gives "MY", and a path ending in "/" gives an empty name.
    QTest::newRow("windows path") << "C:\\PROGRA~1\\MY.BROWSER\\RUN.EXE"
                                  << "RUN";
    QTest::newRow("no extension") << "C:\\TOOLS\\VIEW"
                                  << "VIEW";
    QTest::newRow("first dot") << "C:\\WWW\\MY.BROWSER.EXE"
                               << "MY";
    QTest::newRow("slashes") << "/usr/lib/my.browser/run.bin"
                             << "run";
    QTest::newRow("bare name") << "browse"
                               << "browse";
    QTest::newRow("folder") << "/usr/bin/"
                            << "";
}

void TestBrowserPreview::serviceName()
{
    QFETCH(QString, browser);
    QFETCH(QString, service);
    QCOMPARE(BrowserPreview::serviceName(browser), service);
}

void TestBrowserPreview::ddeConversation_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("calls");

    // The expected calls: the file is shown through WWW_ShowFile with "text/html" and -1, then
    // WWW_Activate is opened, and the final request carries the window number taken from the first
    // reply.
    const QStringList showFile {"close", "open RUN|WWW_ShowFile",
                                "request /app/HTMLFile.HTM,text/html,-1,", "close",
                                "open RUN|WWW_Activate"};
    // When the first open gets no answer, the conversation stops there and the call returns false;
    // in every other row it returns true.
    QTest::newRow("no server") << false << QStringList() << false
                               << QStringList {"close", "open RUN|WWW_ShowFile"};
    // The window number is the code of the reply's first character: "A" gives 65 and € gives the
    // code-page byte 128; an empty reply and a failed request both give an empty number.
    QTest::newRow("reply names window 65") << true << QStringList {"A window", "ok"} << true
                                           << (showFile + QStringList {"request 65,0"});
    QTest::newRow("empty reply") << true << QStringList {"", ""} << true
                                 << (showFile + QStringList {"request ,0"});
    QTest::newRow("failed request")
        << true << QStringList() << true << (showFile + QStringList {"request ,0"});
    QTest::newRow("code page byte") << true << QStringList {QStringLiteral("\u20ac")} << true
                                    << (showFile + QStringList {"request 128,0"});
}

void TestBrowserPreview::ddeConversation()
{
    QFETCH(bool, answers);
    QFETCH(QStringList, replies);
    QFETCH(bool, result);
    QFETCH(QStringList, calls);

    // Records each close, open and request as text, so the whole conversation can be compared as
    // one list.
    ScriptedDde dde;
    dde.answers = answers;
    dde.replies = replies;
    QCOMPARE(BrowserPreview::DdeShowFile(dde, QStringLiteral("RUN"),
                                         QStringLiteral("/app/HTMLFile.HTM")),
             result);
    QCOMPARE(dde.calls, calls);
}

QTEST_GUILESS_MAIN(TestBrowserPreview)
#include "tst_browserpreview.moc"
