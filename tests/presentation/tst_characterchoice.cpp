// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/characterchoice.h"

#include "app/appcontext.h"
#include "layout/layouteditor.h"
#include "layoutfile/layoutfilecommands.h"
#include "layoutfixtures.h"
#include "scripteddialogs.h"

#include <QTest>

// The character rule wired into the editor as the main window wires it: every
// created panel runs it for frame LastFrame.
class CharacterFixture
{
public:
    AppContext context;
    ScriptedDialogs dialogs;
    LayoutEditor editor {&dialogs};

    CharacterFixture()
    {
        context.Visibility = QStringLiteral("0");
        editor.displayPictureHook = [this] {
            CharacterChoice::choose(editor.state(), editor.state().LastFrame, context);
        };
    }

    QList<int> pictures() const
    {
        QList<int> ids;
        for (int k = 0; k <= editor.state().LastFrame; ++k)
            ids.append(editor.state().panel(k).Picture);
        return ids;
    }

    // Selects frame k as a mouse press in its middle does.
    void select(int k)
    {
        const FramePanel &p = editor.state().panel(k);
        editor.mouseDown(k, p.Width / 2, p.Height / 2);
        QCOMPARE(editor.state().CurrentFrame, k);
    }
};

class TestCharacterChoice : public QObject
{
    Q_OBJECT

private slots:
    void headsInTurn_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<int>("heads");
        QTest::newRow("columns use Image1") << "Cols" << int(CharacterChoice::ColumnHeads);
        QTest::newRow("rows use Image2") << "Rows" << int(CharacterChoice::RowHeads);
    }

    // Five frames from New and a sixth from Add: heads 0, 1, 2, 3, 4, 0.
    void headsInTurn()
    {
        QFETCH(QString, orientation);
        QFETCH(int, heads);
        CharacterFixture f;
        newLayout(f.editor, orientation, 5);
        f.editor.addFrameClick();
        QCOMPARE(f.editor.state().LastFrame, 5);
        QCOMPARE(f.pictures(),
                 QList<int>({heads, heads + 1, heads + 2, heads + 3, heads + 4, heads}));
        QCOMPARE(f.context.NextCharacterIndex, qint16(1));
    }

    void visibilityValue_data()
    {
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<bool>("blank");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("leading blanks") << "  1" << true;
        QTest::newRow("1.0") << "1.0" << true;
        QTest::newRow("number then text") << "1 (off)" << true;
        QTest::newRow("leading zero") << "01" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other number") << "2" << false;
        QTest::newRow("1.5") << "1.5" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("text first") << "x1" << false;
    }

    // The blank replaces the head, and the counter moves all the same.
    void visibilityValue()
    {
        QFETCH(QString, visibility);
        QFETCH(bool, blank);
        CharacterFixture f;
        f.context.Visibility = visibility;
        newLayout(f.editor, QStringLiteral("Cols"), 3);
        QCOMPARE(f.context.NextCharacterIndex, qint16(3));
        const QList<int> expected = blank
            ? QList<int>(3, CharacterChoice::Blank)
            : QList<int>({CharacterChoice::ColumnHeads, CharacterChoice::ColumnHeads + 1,
                          CharacterChoice::ColumnHeads + 2});
        QCOMPARE(f.pictures(), expected);
    }

    // Without a layout the orientation is neither "Cols" nor "Rows".
    void noOrientationChangesNothing()
    {
        CharacterFixture f;
        f.context.NextCharacterIndex = 2;
        CharacterChoice::choose(f.editor.state(), 0, f.context);
        QCOMPARE(f.editor.state().panel(0).Picture, CharacterChoice::NoPicture);
        QCOMPARE(f.context.NextCharacterIndex, qint16(2));
    }

    void counterSurvivesNewAndOpen()
    {
        CharacterFixture f;
        newLayout(f.editor, QStringLiteral("Cols"), 2);
        newLayout(f.editor, QStringLiteral("Rows"), 2);
        QCOMPARE(f.pictures(),
                 QList<int>({CharacterChoice::RowHeads + 2, CharacterChoice::RowHeads + 3}));

        // The worked example holds three frames in columns.
        f.dialogs.openAnswers = {QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/worked.pcw")};
        LayoutFileCommands::open(f.editor, f.dialogs, QStringLiteral("/opt/panelcrew"));
        QCOMPARE(f.dialogs.messages, QStringList());
        QCOMPARE(f.pictures(),
                 QList<int>({CharacterChoice::ColumnHeads + 4, CharacterChoice::ColumnHeads,
                             CharacterChoice::ColumnHeads + 1}));
    }

    // The frames after a removed one keep their heads as they move down; the
    // counter does not move.
    void removeKeepsFollowingPictures()
    {
        CharacterFixture f;
        newLayout(f.editor, QStringLiteral("Cols"), 3); // heads 0, 1, 2
        f.select(1);
        f.editor.addFrameClick(); // frame 3 under frame 1, head 3
        f.select(2);
        f.editor.removeFrameClick();
        const int h = CharacterChoice::ColumnHeads;
        QCOMPARE(f.pictures(), QList<int>({h, h + 1, h + 3}));
        QCOMPARE(f.context.NextCharacterIndex, qint16(4));
    }

    // Switching the characters back on gives every panel a new head in frame
    // order, from where the counter stands.
    void applyToAllContinuesFromCounter()
    {
        CharacterFixture f;
        f.context.Visibility = QStringLiteral("1");
        newLayout(f.editor, QStringLiteral("Rows"), 4);
        QCOMPARE(f.pictures(), QList<int>(4, CharacterChoice::Blank));
        f.context.Visibility = QStringLiteral("0");
        CharacterChoice::applyToAll(f.editor.state(), f.context);
        const int h = CharacterChoice::RowHeads;
        QCOMPARE(f.pictures(), QList<int>({h + 4, h, h + 1, h + 2}));
        QCOMPARE(f.context.NextCharacterIndex, qint16(3));
    }
};

QTEST_GUILESS_MAIN(TestCharacterChoice)
#include "tst_characterchoice.moc"
