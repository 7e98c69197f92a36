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
    struct Run
    {
        std::optional<int> code;
        QByteArray out;
        QByteArray err;
    };
    static Run run(const QStringList &arguments)
    {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        Run r;
        r.code = CommandLine::run(QStringList {QStringLiteral("panelcrew")} + arguments, out, err);
        r.out = out.data();
        r.err = err.data();
        return r;
    }
    static QString data(const char *name)
    {
        return QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/") + QLatin1String(name);
    }

private slots:
    void notForTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList();
        QTest::newRow("Qt's own options") << QStringList {"-platform", "offscreen"};
        QTest::newRow("a layout file for the window") << QStringList {"a.pcw"};
    }
    void notForTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        QVERIFY(!r.code);
        QVERIFY(r.out.isEmpty() && r.err.isEmpty());
    }

    // The same bytes Compile would place on the clipboard for the opened layout.
    void compileMatchesTheWriter_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("worked example") << data("worked.pcw");
    }
    void compileMatchesTheWriter()
    {
        QFETCH(QString, file);
        const Run r = run({QStringLiteral("--compile"), file});
        QCOMPARE(r.code, std::optional<int>(0));
        QCOMPARE(r.err, QByteArray());

        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, file),
                 LayoutFileCommands::OpenResult::Opened);
        const QString text
            = FramesetWriter::build(editor.state(), FramesetWriter::Variant::Compile);
        QCOMPARE(r.out, AnsiCodec::encode(text).value());

        QFile expected(data("worked.compile.txt"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(r.out, expected.readAll());
        QCOMPARE(run({QStringLiteral("--compile=") + file}).out, r.out);
    }

    // The whole HTML5 page, with --html5 before or after the file.
    void compileHtml5()
    {
        const QString file = data("worked.pcw");
        QFile expected(QStringLiteral(PANELCREW_TEST_DATA "/html/worked.html5.html"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QByteArray page = expected.readAll();
        for (const QStringList &arguments :
             {QStringList {"--compile", file, "--html5"},
              QStringList {"--html5", "--compile", file},
              QStringList {"--html5", QStringLiteral("--compile=") + file}}) {
            const Run r = run(arguments);
            QCOMPARE(r.code, std::optional<int>(0));
            QCOMPARE(r.err, QByteArray());
            QCOMPARE(r.out, page);
        }
    }

    void compileFailures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("missing file") << QStringList {"--compile", data("no such file.pcw")} << 1
                                      << QByteArray("File Not Found\n");
        QTest::newRow("plain text") << QStringList {"--compile", data("plain.txt")} << 1
                                    << QByteArray("Unable To Load File.\n");
        QTest::newRow("no file named")
            << QStringList {"--compile"} << 2 << QByteArray("--compile needs a layout file.");
        QTest::newRow("two files") << QStringList {"--compile", "a", "--compile", "b"} << 2
                                   << QByteArray("--compile takes one file.");
        QTest::newRow("--html5 alone")
            << QStringList {"--html5", "a.pcw"} << 2 << QByteArray("Unknown argument: a.pcw");
        QTest::newRow("--html5 with no compile")
            << QStringList {"--html5"} << 2 << QByteArray("--html5 goes with --compile.");
        QTest::newRow("unknown argument") << QStringList {"--compile", "a", "--fast"} << 2
                                          << QByteArray("Unknown argument: --fast");
    }
    void compileFailures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QByteArray, err);
        const Run r = run(arguments);
        QCOMPARE(r.code, std::optional<int>(code));
        QVERIFY2(r.err.startsWith(err), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }

    // What is left once Qt has taken its own options: at most one layout file.
    void windowStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("layoutFile");
        QTest::addColumn<int>("code"); // -1: the window starts
        const QString here = QDir::currentPath() + u'/';
        QTest::newRow("no file") << QStringList() << QString() << -1;
        QTest::newRow("relative file") << QStringList {"a.pcw"} << here + "a.pcw" << -1;
        QTest::newRow("absolute file") << QStringList {"/srv/x.pcw"} << "/srv/x.pcw" << -1;
        QTest::newRow("options left are ignored")
            << QStringList {"-reverse", "b.pcw", "--fast"} << here + "b.pcw" << -1;
        QTest::newRow("after --, a file") << QStringList {"--", "-c.pcw"} << here + "-c.pcw" << -1;
        QTest::newRow("two files") << QStringList {"a.pcw", "b.pcw"} << QString() << 2;
    }
    void windowStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        QString layoutFile;
        const std::optional<int> result = CommandLine::windowStart(
            QStringList {QStringLiteral("panelcrew")} + arguments, layoutFile, err);
        if (code < 0) {
            QVERIFY(!result);
            QTEST(layoutFile, "layoutFile");
            QCOMPARE(err.data(), QByteArray());
        } else {
            QCOMPARE(result, std::optional<int>(code));
            QVERIFY(err.data().startsWith("Panelcrew opens one layout file at a time."));
        }
    }

    void helpListsTheOptions()
    {
        for (const char *option : {"--help", "-h"}) {
            const Run r = run({QLatin1String(option)});
            QCOMPARE(r.code, std::optional<int>(0));
            QVERIFY(r.out.contains("--compile FILE"));
            QVERIFY(r.out.contains("--help"));
            QVERIFY(r.out.contains("--html5"));
            QVERIFY(r.out.contains("panelcrew [LAYOUT.pcw]"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
