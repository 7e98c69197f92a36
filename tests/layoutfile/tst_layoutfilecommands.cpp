// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/layoutfilecommands.h"

#include "layout/layouteditor.h"
#include "layoutfixtures.h"
#include "recordbuilder.h"
#include "scripteddialogs.h"
#include "workedexample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Runs the open and save commands through an editor and scripted dialogs, against files written by
// hand or by the writer.
class TestLayoutFileCommands : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole run; tests share it under different file names, and it is
    // removed when the object goes.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // True only when the file opens and every byte is written; a short write counts as failure.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The state a failed open must leave: one hidden panel at the origin, frame 0 current and
    // last, empty name and option, caption Frame 1, and each listed control disabled.
    static void verifyStartState(const LayoutEditor &editor)
    {
        const LayoutState &s = editor.state();
        QCOMPARE(s.LastFrame, 0);
        QCOMPARE(s.CurrentFrame, 0);
        QCOMPARE(s.panels.size(), 1);
        QCOMPARE(s.panel(0).Visible, false);
        QCOMPARE(s.panel(0).Left, 0.0f);
        QCOMPARE(s.panel(0).Top, 0.0f);
        QCOMPARE(s.FrameNames, QStringList {QString()});
        QCOMPARE(s.FrameOptions, QStringList {QString()});
        QCOMPARE(editor.controls().Frame4Caption, QStringLiteral("Frame 1"));
        for (const char *name : {"butSave", "ButCompile", "butPreview", "AddFrame", "ButRemove",
                                 "txtName", "SRCtext", "Option1", "Picture1", "Label1"})
            QVERIFY2(!editor.controls().isEnabled(QLatin1String(name)), name);
    }

private slots:
    // Every test writes into m_dir, so the run stops here if the folder could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Built with the editing commands, saved through the dialog, opened in an
    // editor that holds another layout.
    void saveAndReopen()
    {
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        newLayout(editor, QStringLiteral("Cols"), 2);
        // Selecting panel 0 makes the name and source set next belong to frame 0.
        editor.mouseDown(0, 10, 10);
        editor.setNameText(QStringLiteral("nav"));
        editor.setSourceText(QStringLiteral("File:///C|/web/nav.htm"));
        editor.mouseDown(1, 10, 10);
        editor.Add_A_ColFrame(); // splits column 2: frames 1 and 2
        editor.mouseDown(1, 10, 10);
        editor.setNameText(QStringLiteral("top"));
        editor.setSourceText(QStringLiteral("head.htm"));
        // Options 3 and 5 give the option code 35, which opens as SCROLLING=NO NORESIZE; the codes
        // appear to take one digit from 1 to 3 and one from 4 to 5.
        editor.clickOption(3);
        editor.clickOption(5);
        editor.mouseDown(2, 10, 10);
        // Frame 2 starts at code 14; option 2 changes its first digit, giving the 24 written
        // below.
        editor.clickOption(2);
        const LayoutState saved = editor.state();
        QCOMPARE(saved.LastFrame, 2);

        dialogs.saveAnswers = {path(QStringLiteral("three"))}; // typed without an extension
        // The start folder is handed to the dialog unchanged.
        LayoutFileCommands::save(editor, dialogs, QStringLiteral("/opt/panelcrew"));
        QCOMPARE(dialogs.saveRequests.size(), 1);
        QCOMPARE(dialogs.saveRequests[0].filter, QStringLiteral("PCW (*.pcw)"));
        QCOMPARE(dialogs.saveRequests[0].startFolder, QStringLiteral("/opt/panelcrew"));
        QCOMPARE(dialogs.messages, QStringList());

        const QByteArray file = readFile(path(QStringLiteral("three")));
        // Every item starts a 128-byte record with a two-byte little-endian length: count "3" at
        // 0, "Cols" at 128, column count 2 at 256, frame lines from 384.
        QCOMPARE(file.mid(0, 3),
                 QByteArray("\x01\x00"
                            "3",
                            3));
        QCOMPARE(file.mid(128, 6),
                 QByteArray("\x04\x00"
                            "Cols",
                            6));
        QCOMPARE(file.mid(256, 2), QByteArray("\x02\x00", 2));
        // After the name and option code come the source and four numbers; frame 1 sits at left
        // 3157.5, so the numbers run top, left, width, height, and 3157.5 is half of 6315, 1387.5
        // half of 2775.
        QVERIFY(file.mid(384 + 2).startsWith(",nav,14,File:///C|/web/nav.htm,0,0,3157.5,2775\r\n"));
        QVERIFY(file.mid(512 + 2).startsWith(",top,35,head.htm,0,3157.5,3157.5,1387.5\r\n"));
        QVERIFY(file.mid(640 + 2).startsWith(",,24,,1387.5,3157.5,3157.5,1387.5\r\n"));

        // The target editor holds a five-row layout first, so the checks show the open replaces it
        // entirely.
        LayoutEditor other(&dialogs);
        newLayout(other, QStringLiteral("Rows"), 5);
        dialogs.openAnswers = {path(QStringLiteral("three"))};
        LayoutFileCommands::open(other, dialogs, QStringLiteral("/opt/panelcrew"));
        QCOMPARE(dialogs.openRequests.size(), 1);
        QCOMPARE(dialogs.openRequests[0].filter, QStringLiteral("PCW (*.pcw)"));
        QCOMPARE(dialogs.messages, QStringList());

        const LayoutState &s = other.state();
        QCOMPARE(s.Orientation, saved.Orientation);
        QCOMPARE(s.ColumnCount, qint16(2));
        QCOMPARE(s.LastFrame, 2);
        // After opening, the last frame is the current one.
        QCOMPARE(s.CurrentFrame, 2);
        QCOMPARE(s.FrameNames, saved.FrameNames);
        QCOMPARE(s.FrameSources, saved.FrameSources);
        QCOMPARE(s.FrameOptions, saved.FrameOptions);
        QCOMPARE(s.FrameAttributes, saved.FrameAttributes);
        QCOMPARE(s.FrameAttributes[1], QStringLiteral("SCROLLING=NO NORESIZE"));
        QCOMPARE(s.panels.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(s.panel(k).Left, saved.panel(k).Left);
            QCOMPARE(s.panel(k).Top, saved.panel(k).Top);
            QCOMPARE(s.panel(k).Width, saved.panel(k).Width);
            QCOMPARE(s.panel(k).Height, saved.panel(k).Height);
            QVERIFY(s.panel(k).Visible);
            // Only the current frame, index 2, has the selected appearance 6; the others have 1.
            QCOMPARE(s.panel(k).Appearance, k == 2 ? 6 : 1);
        }
        const PanelControls &c = other.controls();
        QCOMPARE(c.Frame4Caption, QStringLiteral("Frame 3"));
        // Option is indexed from 1; frame 2's code 24 turns on options 2 and 4, stored at index 2
        // and 4.
        QVERIFY(c.Option[2] && c.Option[4]);
        // The size labels show the opened current frame, not the old layout's.
        QCOMPARE(c.lblWidth, QStringLiteral("50"));
        QCOMPARE(c.lblHeight, QStringLiteral("50"));
        // An opened layout enables saving, compiling, previewing and the name field.
        for (const char *name : {"butSave", "ButCompile", "butPreview", "txtName", "Label1"})
            QVERIFY2(c.isEnabled(QLatin1String(name)), name);
        // Frame 2 is the bottom of a split column: both editing buttons apply.
        QVERIFY(c.isEnabled(QStringLiteral("AddFrame")));
        QVERIFY(c.isEnabled(QStringLiteral("ButRemove")));
    }

    void optionCodeRebuildsThePanel_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("scrolling");
        QTest::addColumn<int>("resize");
        // Each row gives an option code, the attributes it must produce and the two option buttons
        // its digits turn on.
        QTest::newRow("35") << QByteArray("35") << "SCROLLING=NO NORESIZE" << 3 << 5;
        QTest::newRow("14") << QByteArray("14") << "SCROLLING=AUTO" << 1 << 4;
        QTest::newRow("25") << QByteArray("25") << "SCROLLING=YES NORESIZE" << 2 << 5;
    }
    void optionCodeRebuildsThePanel()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, attributes);
        QFETCH(int, scrolling);
        QFETCH(int, resize);
        const QString file = path(QStringLiteral("code.pcw"));
        // One row with one frame covering the whole drawing area, 6315 by 2775.
        QVERIFY(writeFile(file,
                          RecordBuilder::head("1", "Rows", 1)
                              .text(",n," + code + ",,0,0,6315,2775\r\n")
                              .bytes()));
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, file),
                 LayoutFileCommands::OpenResult::Opened);
        // The option code is kept as the file's text, and the attributes are rebuilt from it.
        QCOMPARE(editor.state().FrameOptions[0], QString::fromLatin1(code));
        QCOMPARE(editor.state().FrameAttributes[0], attributes);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(editor.controls().Option[n], n == scrolling || n == resize);
        // A single frame cannot be removed.
        QVERIFY(!editor.controls().isEnabled(QStringLiteral("ButRemove")));
    }

    void countRecordLimitsTheFrames()
    {
        // The count record says 2, so the third frame line is never read even though it is valid.
        const QString file = path(QStringLiteral("two.pcw"));
        QVERIFY(writeFile(file,
                          RecordBuilder::head("2", "Cols", 2)
                              .text(",a,14,,0,0,3157.5,2775\r\n")
                              .text(",b,14,,0,3157.5,3157.5,2775\r\n")
                              .text(",c,14,,0,0,100,100\r\n")
                              .bytes()));
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, file),
                 LayoutFileCommands::OpenResult::Opened);
        // LastFrame is the index of the last frame, so 1 means two frames.
        QCOMPARE(editor.state().LastFrame, 1);
        QCOMPARE(editor.state().FrameNames, (QStringList {"a", "b"}));
        QCOMPARE(editor.state().panels.size(), 2);
    }

    // A name of just "_" breaks the name rule: it is cleared with one message, its source is kept,
    // and "_x" is accepted.
    void underscoreNameIsCleared()
    {
        const QString file = path(QStringLiteral("underscore.pcw"));
        QVERIFY(writeFile(file,
                          RecordBuilder::head("2", "Cols", 2)
                              .text(",_,14,a.htm,0,0,3157.5,2775\r\n")
                              .text(",_x,14,,0,3157.5,3157.5,2775\r\n")
                              .bytes()));
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, file),
                 LayoutFileCommands::OpenResult::Opened);
        QCOMPARE(dialogs.messages, QStringList {LayoutEditor::nameRuleMessage()});
        QCOMPARE(editor.state().FrameNames, (QStringList {QString(), "_x"}));
        QCOMPARE(editor.state().FrameSources[0], QStringLiteral("a.htm"));
    }

    void failedOpenLeavesTheStartState_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile plain(QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/plain.txt"));
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QTest::newRow("plain text") << plain.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("count zero") << RecordBuilder::head("0").text(",a,14,,0,0,1,1\r\n").bytes();
        // The "_" name would bring the name-rule message, but the damaged coordinate of the second
        // frame fails the open, so the test sees only the load message.
        QTest::newRow("second frame damaged") << RecordBuilder::head("2")
                                                     .text(",_,14,,0,0,1,1\r\n")
                                                     .text(",b,14,,0,0,x,1\r\n")
                                                     .bytes();
        // Coordinates that fit no drawing area fail the open even though they parse as numbers.
        QTest::newRow("columns far beyond the drawing area")
            << RecordBuilder::head("2", "Cols", 2)
                   .text(",a,14,,0,0,1000000,2775\r\n")
                   .text(",b,14,,0,1000000,1000000,2775\r\n")
                   .bytes();
        // A CR LF inside a name makes the line end early, so the rest cannot be read as the
        // frame's fields.
        QTest::newRow("line break inside a name")
            << RecordBuilder::head("1").text(",a\r\n<b,14,,0,0,6315,2775\r\n").bytes();
    }

    // Files written with seven significant digits: 2204.0625 was written as
    // 2204.062, so the bottom frame of the column ends a hair above the bottom
    // of the drawing area. That must not keep Add and Remove from it.
    void sevenDigitFileLocksNoFrame_data()
    {
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<bool>("atBottom");
        // The rows give top 0, height 2204.062, then top 2204.062, height 570.9375: the sum
        // 2774.9995 is 0.0005 short of 2775 and still counts as the bottom.
        QTest::newRow("half a thousandth short")
            << QByteArray(",a,14,,0,0,6315,2204.062\r\n,b,14,,2204.062,0,6315,570.9375\r\n")
            << true;
        // Here 2204.06 + 570.92 = 2774.98, 0.02 short, which is too far to count as the bottom.
        QTest::newRow("a fiftieth short still is")
            << QByteArray(",a,14,,0,0,6315,2204.06\r\n,b,14,,2204.06,0,6315,570.92\r\n") << false;
    }
    void sevenDigitFileLocksNoFrame()
    {
        QFETCH(QByteArray, frames);
        QFETCH(bool, atBottom);
        RecordBuilder file = RecordBuilder::head("2", "Cols", 1);
        // Each line goes into its own record with its newline put back; the empty piece after the
        // last newline is skipped.
        for (const QByteArray &line : frames.split('\n')) {
            if (!line.isEmpty())
                file.text(line + '\n');
        }
        const QString name = path(QStringLiteral("sevendigits.pcw"));
        QVERIFY(writeFile(name, file.bytes()));
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, name),
                 LayoutFileCommands::OpenResult::Opened);
        const FramePanel &bottom = editor.state().panel(1);
        // Both rows end above the bottom, so the outcome rests on the tolerance, not on exact
        // equality.
        QVERIFY(bottom.Top + bottom.Height < FrmScreen::Height);
        for (const char *command : {"AddFrame", "ButRemove"})
            QCOMPARE(editor.controls().isEnabled(QLatin1String(command)), atBottom);
        if (!atBottom)
            return;
        // Add works on the near-bottom frame, making a third frame, and Remove is still offered.
        editor.addFrameClick();
        QCOMPARE(editor.state().LastFrame, 2);
        QVERIFY(editor.controls().isEnabled(QStringLiteral("ButRemove")));
    }
    void failedOpenLeavesTheStartState()
    {
        QFETCH(QByteArray, bytes);
        const QString file = path(QStringLiteral("bad.pcw"));
        QVERIFY(writeFile(file, bytes));
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        int loadSteps = 0;
        // Counts loader resets; the count is cleared after newLayout so that exactly one reset
        // from the failed open is expected.
        editor.loadResetHook = [&loadSteps] { ++loadSteps; };
        newLayout(editor, QStringLiteral("Cols"), 3);
        loadSteps = 0;
        dialogs.openAnswers = {file};
        LayoutFileCommands::open(editor, dialogs, QString());
        QCOMPARE(dialogs.messages, QStringList {QStringLiteral("Unable To Load File.")});
        QCOMPARE(loadSteps, 1);
        verifyStartState(editor);
    }

    // The line-up goes as soon as the file's first frame line is read, even when
    // the file fails later; a file that fails before that leaves it.
    void failedOpenAndTheLineUp_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lineUpStays");
        QFile worked(QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/worked.pcw"));
        QVERIFY(worked.open(QIODevice::ReadOnly));
        const QByteArray whole = worked.readAll();
        QTest::newRow("plain text") << QByteArray("Just some text, not a layout.\n") << true;
        QTest::newRow("count zero")
            << RecordBuilder::head("0").text(",a,14,,0,0,1,1\r\n").bytes() << true;
        // 3 * 128 + 10 ends ten bytes into the fourth record, the first frame line, so that line
        // is never read whole; 600 bytes reaches past it.
        QTest::newRow("first frame line cut short") << whole.left(3 * 128 + 10) << true;
        QTest::newRow("cut after the second frame") << whole.left(600) << false;
        QTest::newRow("first frame's coordinate damaged")
            << RecordBuilder::head("1").text(",a,14,,0,0,x,1\r\n").bytes() << false;
    }
    void failedOpenAndTheLineUp()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lineUpStays);
        const QString file = path(QStringLiteral("lineup.pcw"));
        QVERIFY(writeFile(file, bytes));
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        // loadReset first brings the editor to its start state, as an activation would, before the
        // line-up flag is set.
        editor.loadReset();
        editor.controls().FrmScreenPicture = true; // the first activation put it there
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, file),
                 LayoutFileCommands::OpenResult::Failed);
        QCOMPARE(dialogs.messages, QStringList {QStringLiteral("Unable To Load File.")});
        verifyStartState(editor);
        // FrmScreenPicture stands for the line-up here; it stays only when the file failed before
        // its first frame line.
        QCOMPARE(editor.controls().FrmScreenPicture, lineUpStays);
    }

    void directoryOrMissingFileIsNotFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("missing.pcw");
        // An empty name gives the path of the temporary folder itself, which is a folder, not a
        // file.
        QTest::newRow("directory") << QString();
    }
    void directoryOrMissingFileIsNotFound()
    {
        QFETCH(QString, name);
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        newLayout(editor, QStringLiteral("Rows"), 2);
        editor.setNameText(QStringLiteral("kept"));
        // A NotFound open must leave the editor exactly as it was: frame count, names and the
        // visible second panel.
        const LayoutState before = editor.state();
        QCOMPARE(LayoutFileCommands::openFile(editor, dialogs, path(name)),
                 LayoutFileCommands::OpenResult::NotFound);
        QCOMPARE(dialogs.messages, QStringList {QStringLiteral("File Not Found")});
        QCOMPARE(editor.state().LastFrame, before.LastFrame);
        QCOMPARE(editor.state().FrameNames, before.FrameNames);
        QCOMPARE(editor.state().panel(1).Visible, true);
    }

    // With no answers scripted each dialog acts as cancelled: asked once, no message, and the
    // layout and Save button stay.
    void cancelledDialogsDoNothing()
    {
        ScriptedDialogs dialogs;
        LayoutEditor editor(&dialogs);
        newLayout(editor, QStringLiteral("Cols"), 2);
        LayoutFileCommands::save(editor, dialogs, m_dir.path());
        LayoutFileCommands::open(editor, dialogs, m_dir.path());
        QCOMPARE(dialogs.saveRequests.size(), 1);
        QCOMPARE(dialogs.openRequests.size(), 1);
        QCOMPARE(dialogs.messages, QStringList());
        QCOMPARE(editor.state().LastFrame, 1);
        QVERIFY(editor.controls().isEnabled(QStringLiteral("butSave")));
    }

    // A refused save writes nothing: an older file of the same name stays.
    void refusedSaveKeepsTheOldFile()
    {
        const QString file = path(QStringLiteral("refused.pcw"));
        QVERIFY(writeFile(file, "old content"));
        ScriptedDialogs dialogs;
        LayoutState s = workedExample();
        // The frame line separates its fields with commas, and this source holds one; the message
        // counts frames from 1, so index 1 is Frame 2.
        s.FrameSources[1] = QStringLiteral("a.htm,b.htm");
        QVERIFY(!LayoutFileCommands::saveFile(s, dialogs, file));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].startsWith(QStringLiteral("Frame 2 cannot be saved")));
        QCOMPARE(readFile(file), QByteArray("old content"));
    }

    void saveIntoAFileAsFolderFails()
    {
        // A plain file used as a folder in the path, so the save cannot create its file and the
        // plain file keeps its byte.
        const QString notAFolder = path(QStringLiteral("plainfile"));
        QVERIFY(writeFile(notAFolder, "x"));
        ScriptedDialogs dialogs;
        QVERIFY(!LayoutFileCommands::saveFile(workedExample(), dialogs,
                                              notAFolder + QStringLiteral("/layout.pcw")));
        QCOMPARE(dialogs.messages, QStringList {QStringLiteral("Unable To Save File.")});
        QCOMPARE(readFile(notAFolder), QByteArray("x"));
    }

    // A disk that fills up while writing, simulated with the file size limit
    // (which holds for root too): the old file must survive whole.
    void failedWriteKeepsTheOldFile()
    {
        const QString file = path(QStringLiteral("full.pcw"));
        const QByteArray old = QByteArray(50, 'o');
        QVERIFY(writeFile(file, old));
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        // Past the size limit the kernel sends SIGXFSZ, which ends the process by default;
        // ignoring it makes the write fail with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 100; // the layout file is over 600 bytes
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        ScriptedDialogs dialogs;
        const bool saved = LayoutFileCommands::saveFile(workedExample(), dialogs, file);
        // Limit and handler are restored right after the save, before any check that could stop
        // the test early and leave them in place.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!saved);
        QCOMPARE(dialogs.messages, QStringList {QStringLiteral("Unable To Save File.")});
        QCOMPARE(readFile(file), old);
        // The pattern matches any file whose name begins with full.pcw, so a leftover temporary
        // named after it would show.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.pcw*")}, QDir::Files),
                 QStringList {QStringLiteral("full.pcw")}); // no temporary left behind
    }

    void saveOverwritesAnOlderLongerFile()
    {
        const QString file = path(QStringLiteral("overwrite.pcw"));
        // The old file is 4000 bytes, longer than the layout; an exact match with worked.pcw shows
        // that no old bytes remain after the new content.
        QVERIFY(writeFile(file, QByteArray(4000, 'z')));
        ScriptedDialogs dialogs;
        QVERIFY(LayoutFileCommands::saveFile(workedExample(), dialogs, file));
        QFile expected(QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/worked.pcw"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(readFile(file), expected.readAll());
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication; the editor and commands run here without any
// window.
QTEST_GUILESS_MAIN(TestLayoutFileCommands)
#include "tst_layoutfilecommands.moc"
