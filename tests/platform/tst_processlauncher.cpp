// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processlauncher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Checks that ProcessLauncher::start hands a program exactly one argument, neither split nor read
// by a shell, and that each kind of unstartable program gives its expected Result together with an
// error string.
class TestProcessLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void argumentArrivesWhole_data();
    void argumentArrivesWhole();
    void programThatCannotStart_data();
    void programThatCannotStart();

private:
    // Lives as long as the test object, so the recorder made in initTestCase stays on disk for
    // every data row.
    QTemporaryDir m_dir;
    QString m_recorder;
};

void TestProcessLauncher::initTestCase()
{
    // A program in a folder with a blank in its name that writes its arguments,
    // one per line, to a file beside itself.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("my browser")));
    m_recorder = m_dir.filePath(QStringLiteral("my browser/record"));
    QFile script(m_recorder);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The first line written is the argument count, so a split argument shows as 2 or more.
    // Writing args.tmp and then renaming it makes args appear only when complete, so the polling
    // below never reads half a file.
    script.write("#!/bin/sh\n"
                 "printf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                 "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestProcessLauncher::argumentArrivesWhole_data()
{
    QTest::addColumn<QString>("argument");
    // Split at its blank, this would arrive as two arguments and the count line would read 2.
    QTest::newRow("blanks") << "/tmp/my app/HTMLFile.HTM";
    // Each part is shell syntax: if a shell read it, the touch would create x and the
    // substitutions and quotes would change the recorded text.
    QTest::newRow("shell syntax") << "/tmp/a;touch x $(id) `id` 'q' \"d\" | & > y";
}

void TestProcessLauncher::argumentArrivesWhole()
{
    QFETCH(QString, argument);
    const QString record = m_dir.filePath(QStringLiteral("my browser/args"));
    // Clears the previous row's record so that the wait below sees only this run.
    QFile::remove(record);

    ProcessLauncher launcher;
    QCOMPARE(launcher.start(m_recorder, argument), ProgramLauncher::Result::Started);
    // Not waited for: the result comes back while the program may still run.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // For the blanks row this is "1\n/tmp/my app/HTMLFile.HTM\n": one count line, then the
    // argument unchanged.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("1\n") + argument + u'\n');
    // Stays absent only if no shell ran the touch in the second row.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("my browser/x"))));
}

void TestProcessLauncher::programThatCannotStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<ProgramLauncher::Result>("result");
    QTest::newRow("empty") << QString() << ProgramLauncher::Result::NotFound;
    QTest::newRow("missing file") << "/nonexistent/browser" << ProgramLauncher::Result::NotFound;
    QTest::newRow("folder") << "/tmp" << ProgramLauncher::Result::NotFound;
    QTest::newRow("not on PATH") << "no-such-browser-here" << ProgramLauncher::Result::NotFound;
    // NOTEXEC is a marker, replaced in the test body by a file made there, since the temporary
    // folder is known only at run time; only this row expects Failed rather than NotFound.
    QTest::newRow("not executable") << "NOTEXEC" << ProgramLauncher::Result::Failed;
    // The whole string is one file name, so a program followed by an argument is not found.
    QTest::newRow("command line as a name")
        << "/bin/echo hello" << ProgramLauncher::Result::NotFound;
}

void TestProcessLauncher::programThatCannotStart()
{
    QFETCH(QString, program);
    QFETCH(ProgramLauncher::Result, result);
    if (program == QLatin1String("NOTEXEC")) {
        program = m_dir.filePath(QStringLiteral("plain.txt"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QFile creates the file without execute permission, so it exists but cannot be run.
        file.write("not a program\n");
    }
    ProcessLauncher launcher;
    QCOMPARE(launcher.start(program, QStringLiteral("/tmp/HTMLFile.HTM")), result);
    // Both NotFound and Failed must leave a non-empty error string.
    QVERIFY(!launcher.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(TestProcessLauncher)
#include "tst_processlauncher.moc"
