// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/layouteditor.h"
#include "layoutfixtures.h"
#include "scripteddialogs.h"

#include <QTest>

namespace {

// Exact text of the name-rule message; the tests compare ScriptedDialogs::messages against copies
// of it.
const QString NameRuleText
    = QStringLiteral("The first character of the Name should be alphanumeric");

// A fresh three-column layout whose messages the test can read.
struct Fixture
{
    // Declared before editor, so it is constructed first and destroyed after it, since the editor
    // is given its address.
    ScriptedDialogs dialogs;
    LayoutEditor editor {&dialogs};

    // Each fixture starts from a new three-column layout, with frames 0 to 2.
    Fixture() { newLayout(editor, QStringLiteral("Cols"), 3); }

    // CurrentFrame must be set before Get_FrameData. That call loads the frame's record into the
    // panel controls and, as storedNameFailingTheRule shows, can also save back to the record.
    void show(int k)
    {
        editor.state().CurrentFrame = k;
        editor.Get_FrameData();
    }

    // Gives the digits of the option buttons that are set, in ascending order. Buttons 3 and 5
    // give "35", the same form as a FrameOptions code.
    QString shownButtons() const
    {
        QString on;
        for (int n = 1; n <= 5; ++n) {
            if (editor.controls().Option[n])
                on += QString::number(n);
        }
        return on;
    }
};

} // namespace

class TestPropertyPanel : public QObject
{
    Q_OBJECT

private slots:
    void nameRule_data();
    void nameRule();
    void storedNameFailingTheRule();
    void optionClicksWhilePanelNotReady();
    void optionCode_data();
    void optionCode();
    void savingTwiceKeepsOneNoResize();
};

void TestPropertyPanel::nameRule_data()
{
    QTest::addColumn<QStringList>("edits"); // successive texts of the name box
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("stored");

    // A bad first character typed into the empty box is refused: underscore, space and even the
    // letter é each give one message and leave the box empty.
    QTest::newRow("underscore into the empty box") << QStringList {"_"} << 1 << "";
    QTest::newRow("space into the empty box") << QStringList {" "} << 1 << "";
    QTest::newRow("non-ASCII letter") << QStringList {"é"} << 1 << "";
    QTest::newRow("letter then underscore") << QStringList {"a", "a_"} << 0 << "a_";
    QTest::newRow("digit") << QStringList {"7"} << 0 << "7";
    // A pasted "_abc" passes unchecked, but cutting "_a" down to "_" is refused. Deleting the
    // whole name stores an empty name without a message.
    QTest::newRow("pasted name starting with underscore") << QStringList {"_abc"} << 0 << "_abc";
    QTest::newRow("shortened to one bad character") << QStringList {"_a", "_"} << 1 << "";
    QTest::newRow("whole name deleted") << QStringList {"ab", ""} << 0 << "";
}

void TestPropertyPanel::nameRule()
{
    QFETCH(QStringList, edits);
    QFETCH(int, messages);
    QFETCH(QString, stored);
    Fixture f;
    f.show(1);
    // A stale record shows whether the cleared name really was saved.
    f.editor.state().FrameNames[1] = QStringLiteral("stale");
    // Each text is applied in order, as if typed or pasted in turn.
    for (const QString &text : edits)
        f.editor.setNameText(text);

    // QStringList(n, text) holds n copies of text, so this expects zero or one message.
    QCOMPARE(f.dialogs.messages, QStringList(messages, NameRuleText));
    QCOMPARE(f.editor.controls().txtName, stored);
    // After every edit the record follows the box, overwriting "stale" even when the name ends up
    // cleared or empty.
    QCOMPARE(f.editor.state().FrameNames[1], stored);
}

// A name read from a file is checked when the frame is shown; the final save of
// Get_FrameData stores the cleared name.
void TestPropertyPanel::storedNameFailingTheRule()
{
    Fixture f;
    f.editor.state().FrameNames[2] = QStringLiteral("_");
    f.editor.state().FrameSources[2] = QStringLiteral("a.htm");
    f.show(2);

    QCOMPARE(f.dialogs.messages, QStringList {NameRuleText});
    QCOMPARE(f.editor.controls().txtName, QString());
    QCOMPARE(f.editor.state().FrameNames[2], QString());
    // Clearing the name leaves the frame's source untouched, and PanelReady is set once showing is
    // done.
    QCOMPARE(f.editor.state().FrameSources[2], QStringLiteral("a.htm"));
    QVERIFY(f.editor.state().PanelReady);
}

void TestPropertyPanel::optionClicksWhilePanelNotReady()
{
    Fixture f;
    f.show(0);
    // With PanelReady false, clicks and source edits change only the controls, not the frame's
    // record.
    f.editor.state().PanelReady = false;
    f.editor.clickOption(3);
    f.editor.clickOption(5);
    f.editor.setSourceText(QStringLiteral("x.htm"));

    QCOMPARE(f.shownButtons(), QStringLiteral("35"));
    // The record keeps a fresh frame's code "14" and its attribute text.
    QCOMPARE(f.editor.state().FrameOptions[0], QStringLiteral("14"));
    QCOMPARE(f.editor.state().FrameAttributes[0], QStringLiteral("SCROLLING=AUTO"));
    QCOMPARE(f.editor.state().FrameSources[0], QString());

    // Once ready, the next click saves everything the panel shows.
    f.editor.state().PanelReady = true;
    // Clicking 5 again leaves it set, and this click saves code, attributes and source together.
    f.editor.clickOption(5);
    QCOMPARE(f.editor.state().FrameOptions[0], QStringLiteral("35"));
    QCOMPARE(f.editor.state().FrameAttributes[0], QStringLiteral("SCROLLING=NO NORESIZE"));
    QCOMPARE(f.editor.state().FrameSources[0], QStringLiteral("x.htm"));
}

void TestPropertyPanel::optionCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("attributes");

    // The first digit picks the scrolling value (1 AUTO, 2 YES, 3 NO). The second picks whether
    // NORESIZE is added (4 no, 5 yes).
    QTest::newRow("14") << "14"
                        << "14"
                        << "SCROLLING=AUTO";
    QTest::newRow("25") << "25"
                        << "25"
                        << "SCROLLING=YES NORESIZE";
    QTest::newRow("35") << "35"
                        << "35"
                        << "SCROLLING=NO NORESIZE";
}

// Showing a frame sets the buttons from the code and rewrites the attribute text
// from the buttons, whatever the record held before.
void TestPropertyPanel::optionCode()
{
    QFETCH(QString, code);
    QFETCH(QString, buttons);
    QFETCH(QString, attributes);
    Fixture f;
    f.editor.state().FrameOptions[1] = code;
    // A stale attribute text proves it is rebuilt from the buttons rather than kept.
    f.editor.state().FrameAttributes[1] = QStringLiteral("stale");
    f.show(1);

    QCOMPARE(f.shownButtons(), buttons);
    QCOMPARE(f.editor.state().FrameOptions[1], code);
    QCOMPARE(f.editor.state().FrameAttributes[1], attributes);
    QVERIFY(f.dialogs.messages.isEmpty());
}

void TestPropertyPanel::savingTwiceKeepsOneNoResize()
{
    Fixture f;
    f.editor.state().FrameOptions[0] = QStringLiteral("35");
    f.show(0);
    // Saving twice, with a click between, must rebuild the attribute text rather than append to
    // it, so NORESIZE appears once.
    f.editor.Change_FrameData();
    f.editor.clickOption(5);
    f.editor.Change_FrameData();
    QCOMPARE(f.editor.state().FrameAttributes[0], QStringLiteral("SCROLLING=NO NORESIZE"));
    QCOMPARE(f.editor.state().FrameOptions[0], QStringLiteral("35"));
}

QTEST_GUILESS_MAIN(TestPropertyPanel)
#include "tst_propertypanel.moc"
