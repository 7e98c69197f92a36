// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/commandline.h"

#include "html/framesetwriter.h"
#include "layout/layouteditor.h"
#include "layoutfile/ansicodec.h"
#include "layoutfile/layoutfilecommands.h"
#include "scripteddialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // Everything one CommandLine::run call leaves behind; an empty code means the window should
    // start, and layoutFile is the file it should open.
    struct Run
    {
        std::optional<int> code;
        QByteArray out;
        QByteArray err;
        QString layoutFile;
    };
    // CommandLine::run expects the program name as the first argument, so one is put in front;
    // both streams go to memory buffers so each test sees exactly what was written.
    static Run run(const QStringList &arguments)
    {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        Run r;
        r.code = CommandLine::run(QStringList {QStringLiteral("panelcrew")} + arguments, out, err,
                                  r.layoutFile);
        r.out = out.data();
        r.err = err.data();
        return r;
    }
    // PANELCREW_TEST_DATA is a string literal from the build, and adjacent literals join into one
    // path prefix.
    static QString data(const char *name)
    {
        return QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/") + QLatin1String(name);
    }
    // Gives empty bytes when the file cannot be opened, so a missing expected file shows as a
    // failed comparison.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // The window starts, with the layout file to open there if one is named.
    void windowStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("layoutFile");
        // Relative file names are expected to come back resolved against the current folder,
        // joined with a slash.
        const QString here = QDir::currentPath() + u'/';
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("relative file") << QStringList {"a.pcw"} << here + "a.pcw";
        QTest::newRow("absolute file") << QStringList {"/srv/x.pcw"} << "/srv/x.pcw";
        // Qt's options are skipped along with their values, such as offscreen after -platform, so
        // b.pcw is the only file left.
        QTest::newRow("Qt's own options")
            << QStringList {"-platform", "offscreen", "-reverse", "b.pcw", "--style=fusion"}
            << here + "b.pcw";
        // After "--" an argument starting with a dash counts as a file name, not an option.
        QTest::newRow("after --, a file") << QStringList {"--", "-c.pcw"} << here + "-c.pcw";
        // An empty argument is skipped rather than taken as a file.
        QTest::newRow("an empty argument") << QStringList {"", "d.pcw"} << here + "d.pcw";
    }
    void windowStart()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        // With no code the window starts; if a code came back, the captured error text becomes the
        // failure message.
        QVERIFY2(!r.code, r.err.constData());
        QTEST(r.layoutFile, "layoutFile");
        // Starting the window writes nothing to either stream.
        QVERIFY(r.out.isEmpty() && r.err.isEmpty());
    }

    // The same bytes Compile would place on the clipboard for the opened layout.
    void compileMatchesTheWriter()
    {
        const QString file = data("worked.pcw");
        const Run r = run({QStringLiteral("--compile"), file});
        QCOMPARE(r.code, std::optional<int>(0));
        QCOMPARE(r.err, QByteArray());

        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        // The same file opened as the window would open it, for a second route to the expected
        // text.
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, file),
                 LayoutFileCommands::OpenResult::Opened);
        const QString text
            = FramesetWriter::build(editor.state(), FramesetWriter::Variant::Compile);
        // value() needs the encode to succeed; the command's output must be exactly the encoded
        // writer text.
        QCOMPARE(r.out, AnsiCodec::encode(text).value());
        // The stored file pins the output, so a change in the writer and the command together
        // still fails here.
        QCOMPARE(r.out, contents(data("worked.compile.txt")));
    }

    // Options in any order, with one dash or two; FILE stands for the layout.
    void compileForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("html5");
        QTest::newRow("--compile FILE") << QStringList {"--compile", "FILE"} << false;
        QTest::newRow("FILE --compile") << QStringList {"FILE", "--compile"} << false;
        QTest::newRow("-compile FILE") << QStringList {"-compile", "FILE"} << false;
        QTest::newRow("--compile=FILE") << QStringList {"--compile=FILE"} << false;
        QTest::newRow("--compile -- FILE") << QStringList {"--compile", "--", "FILE"} << false;
        QTest::newRow("with Qt's options")
            << QStringList {"-platform", "offscreen", "--compile", "FILE"} << false;
        QTest::newRow("--compile --html5 FILE")
            << QStringList {"--compile", "--html5", "FILE"} << true;
        QTest::newRow("--compile FILE --html5")
            << QStringList {"--compile", "FILE", "--html5"} << true;
        QTest::newRow("--html5 --compile FILE")
            << QStringList {"--html5", "--compile", "FILE"} << true;
        QTest::newRow("--html5 --compile=FILE")
            << QStringList {"--html5", "--compile=FILE"} << true;
        QTest::newRow("--compile --html5 -- FILE")
            << QStringList {"--compile", "--html5", "--", "FILE"} << true;
    }
    void compileForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, html5);
        // replaceInStrings also replaces FILE inside "--compile=FILE", so every form gets the real
        // path.
        arguments.replaceInStrings(QStringLiteral("FILE"), data("worked.pcw"));
        const Run r = run(arguments);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.code, std::optional<int>(0));
        // With --html5 the output is compared with the HTML test data instead of the compile text.
        QCOMPARE(r.out,
                 contents(html5 ? QStringLiteral(PANELCREW_TEST_DATA "/html/worked.html5.html")
                                : data("worked.compile.txt")));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("err");
        // Code 1 means the named file could not be read or loaded, code 2 a usage error; messages
        // are matched by their start.
        QTest::newRow("missing file") << QStringList {"--compile", data("no such file.pcw")} << 1
                                      << QByteArray("File Not Found\n");
        QTest::newRow("plain text") << QStringList {"--compile", data("plain.txt")} << 1
                                    << QByteArray("Unable To Load File.\n");
        // --compile with nothing after it has no file to compile.
        QTest::newRow("no file named")
            << QStringList {"--compile"} << 2 << QByteArray("--compile needs a layout file.");
        QTest::newRow("--compile --html5, no file") << QStringList {"--compile", "--html5"} << 2
                                                    << QByteArray("--compile needs a layout file.");
        QTest::newRow("two files") << QStringList {"--compile", "a", "--compile", "b"} << 2
                                   << QByteArray("--compile takes one file.");
        // The = form already names the file, so b is a second file.
        QTest::newRow("--compile=a b")
            << QStringList {"--compile=a", "b"} << 2 << QByteArray("--compile takes one file.");
        // --html5 alters only the compile output, so it is refused even though the arguments would
        // start the window.
        QTest::newRow("--html5 with a file for the window")
            << QStringList {"--html5", "a.pcw"} << 2 << QByteArray("--html5 goes with --compile.");
        QTest::newRow("--html5 alone")
            << QStringList {"--html5"} << 2 << QByteArray("--html5 goes with --compile.");
        // The message names the option without its dashes.
        QTest::newRow("unknown option") << QStringList {"--compile", "a", "--fast"} << 2
                                        << QByteArray("Unknown option 'fast'.");
        QTest::newRow("--bogus") << QStringList {"--bogus"} << 2
                                 << QByteArray("Unknown option 'bogus'.");
        QTest::newRow("case matters")
            << QStringList {"--Compile", "x.pcw"} << 2 << QByteArray("Unknown option 'Compile'.");
        // A Qt option that needs a value fails when it is the last argument.
        QTest::newRow("Qt's option without its value")
            << QStringList {"a.pcw", "-platform"} << 2
            << QByteArray("Missing value after '-platform'.");
        QTest::newRow("two files for the window")
            << QStringList {"a.pcw", "b.pcw"} << 2
            << QByteArray("Panelcrew opens one layout file at a time.");
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QByteArray, err);
        const Run r = run(arguments);
        QCOMPARE(r.code, std::optional<int>(code));
        // Only the start is matched because a usage error goes on with the usage text, checked
        // below.
        QVERIFY2(r.err.startsWith(err), r.err.constData());
        // A failure writes nothing to standard output.
        QCOMPARE(r.out, QByteArray());
        // A usage error shows how the program is used.
        QCOMPARE(r.err.contains("Usage: panelcrew"), code == 2);
    }

    // --help and --version print on standard output, whatever else is named.
    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("--help") << QStringList {"--help"} << QByteArray("Usage: panelcrew");
        QTest::newRow("-h") << QStringList {"-h"} << QByteArray("Usage: panelcrew");
        // --help wins over a compile request named before it: nothing is compiled and the exit
        // code is 0.
        QTest::newRow("--compile x --help")
            << QStringList {"--compile", "x.pcw", "--help"} << QByteArray("Usage: panelcrew");
        QTest::newRow("--version") << QStringList {"--version"} << QByteArray("Panelcrew ");
        QTest::newRow("-V") << QStringList {"-V"} << QByteArray("Panelcrew ");
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, start);
        const Run r = run(arguments);
        QCOMPARE(r.code, std::optional<int>(0));
        // Only the start is fixed; the rest of the version line is not pinned by the test.
        QVERIFY2(r.out.startsWith(start), r.out.constData());
        QCOMPARE(r.err, QByteArray());
        // Neither request names a layout file for the window.
        QVERIFY(r.layoutFile.isEmpty());
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, enough because these tests show no windows.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
