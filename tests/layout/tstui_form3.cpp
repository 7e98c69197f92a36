// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/form3.h"
#include "layout/layoutstate.h"
#include "layout/spinbutton.h"
#include "platform/screenpointer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

class TestForm3 : public QObject
{
    Q_OBJECT

private:
    template<typename T> static T *control(Form3 &dialog, const char *name)
    {
        // qFatal ends the whole test run instead of failing one test, so a renamed control stops
        // everything at once.
        auto *widget = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("control %s missing", name);
        return widget;
    }

    static void click(Form3 &dialog, const char *name)
    {
        // QTest::mouseClick without a position clicks the centre of the widget.
        QTest::mouseClick(control<QWidget>(dialog, name), Qt::LeftButton);
    }

    static void spin(Form3 &dialog, int steps)
    {
        auto *spinButton = control<SpinButton>(dialog, "SpinButton1");
        // A positive count clicks the up arrow, a negative one the down arrow, and zero clicks
        // nothing.
        QToolButton *arrow = steps > 0 ? spinButton->upButton() : spinButton->downButton();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::mouseClick(arrow, Qt::LeftButton);
    }

    // A previous three-column layout with a remembered row count.
    static LayoutState previousLayout()
    {
        LayoutState state;
        state.Orientation = QStringLiteral("Cols");
        state.ColumnCount = 3;
        state.RowCount = 2;
        state.LastFrame = 2;
        state.CurrentFrame = 1;
        return state;
    }

    static QString visibleCountCaption(Form3 &dialog)
    {
        // isVisibleTo checks visibility relative to the dialog, so this works even when the dialog
        // has never been shown.
        const bool cols = control<QLabel>(dialog, "LblCols")->isVisibleTo(&dialog);
        const bool rows = control<QLabel>(dialog, "lblRows")->isVisibleTo(&dialog);
        // The result names the single visible caption. If both captions are visible or neither is,
        // it returns "both or none".
        if (cols == rows)
            return QStringLiteral("both or none");
        return cols ? QStringLiteral("LblCols") : QStringLiteral("lblRows");
    }

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The texts must match character for character, including the double spaces.
        QTest::newRow("help") << "Label4"
                              << "This screen is used to specify whether your frames will be "
                                 "ordered by Columns or Rows.  You will be able to add additional "
                                 "frames within this structure once you  have made your choice and "
                                 "pressed the Ok button.";
        QTest::newRow("question") << "Label1"
                                  << "How Would You Like Them Framed ?";
        QTest::newRow("columns") << "Label2"
                                 << "Columns";
        QTest::newRow("rows") << "Label3"
                              << "Rows";
        QTest::newRow("column count") << "LblCols"
                                      << "How Many Columns Are Required?";
        QTest::newRow("row count, two blanks") << "lblRows"
                                               << "How Many Rows  Are Required?";
        QTest::newRow("count") << "Label5"
                               << "1";
        QTest::newRow("ok") << "Command1"
                            << "OK";
        QTest::newRow("cancel") << "Command2"
                                << "Cancel";
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        LayoutState state;
        Form3 dialog(state, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Panelcrew"));
        QWidget *widget = dialog.findChild<QWidget *>(name);
        QVERIFY(widget);
        // Any control that is not a label is taken to be a push button.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
    }

    void loadsWithColumnsAndOne()
    {
        LayoutState state = previousLayout();
        // The previous layout says Rows, yet the dialog must open on columns with the Columns
        // caption.
        state.Orientation = QStringLiteral("Rows");
        Form3 dialog(state, nullptr);
        QVERIFY(control<QCheckBox>(dialog, "Check1")->isChecked());
        QVERIFY(!control<QCheckBox>(dialog, "Check2")->isChecked());
        QCOMPARE(visibleCountCaption(dialog), QStringLiteral("LblCols"));
        // Both count captions occupy one spot, so only the visible one can be seen there.
        QCOMPARE(control<QLabel>(dialog, "LblCols")->geometry(),
                 control<QLabel>(dialog, "lblRows")->geometry());
        QVERIFY(control<QPushButton>(dialog, "Command1")->isEnabled());
    }

    void cancelChangesOnlyTheFlag_data()
    {
        QTest::addColumn<bool>("closeRequest");
        QTest::newRow("Cancel") << false;
        // A close button that the window manager draws anyway, or a session
        // that ends: the same as Cancel.
        QTest::newRow("window system's close") << true;
    }

    void cancelChangesOnlyTheFlag()
    {
        QFETCH(bool, closeRequest);
        LayoutState state = previousLayout();
        Form3 dialog(state, nullptr);
        // A rows choice and two spin clicks are made before leaving; none of them may reach the
        // state.
        click(dialog, "Image2");
        spin(dialog, 2);
        if (closeRequest) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // QWindow::close returns true when the window accepted the close, which stands in for
            // the window system's close button.
            QVERIFY(dialog.windowHandle()->close());
            QVERIFY(!dialog.isVisible());
        } else {
            click(dialog, "Command2");
        }
        QVERIFY(state.DialogCancelled);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Every layout field keeps the value from previousLayout; only DialogCancelled changes.
        QCOMPARE(state.Orientation, QStringLiteral("Cols"));
        QCOMPARE(state.ColumnCount, qint16(3));
        QCOMPARE(state.RowCount, qint16(2));
        QCOMPARE(state.LastFrame, 2);
        QCOMPARE(state.CurrentFrame, 1);
    }

    void countStaysWithinOneToFive_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QString>("shown");
        // The count starts at 1. For example, "up, down past 1" goes 1→4 after three up clicks,
        // then stops at 1 on the way down.
        QTest::newRow("down at 1") << QList<int> {-1} << "1";
        QTest::newRow("up to 3") << QList<int> {2} << "3";
        QTest::newRow("up past 5") << QList<int> {7} << "5";
        QTest::newRow("up past 5, down 1") << QList<int> {7, -1} << "4";
        QTest::newRow("up, down past 1") << QList<int> {3, -6} << "1";
    }

    void countStaysWithinOneToFive()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QString, shown);
        LayoutState state;
        Form3 dialog(state, nullptr);
        for (int step : steps)
            spin(dialog, step);
        QCOMPARE(control<QLabel>(dialog, "Label5")->text(), shown);
    }

    void okWritesTheChoice_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // Starting from three columns and two rows remembered.
        QTest::newRow("columns as loaded") << "" << 0 << "Cols" << 1 << 2;
        QTest::newRow("columns 5 by picture") << "Image1" << 4 << "Cols" << 5 << 2;
        QTest::newRow("rows 4 keeps 3 columns") << "Check2" << 3 << "Rows" << 3 << 4;
        QTest::newRow("rows by picture") << "Image2" << 1 << "Rows" << 3 << 2;
    }

    void okWritesTheChoice()
    {
        QFETCH(QString, picker);
        QFETCH(int, steps);
        QFETCH(QString, orientation);
        QFETCH(int, columns);
        QFETCH(int, rows);
        LayoutState state = previousLayout();
        Form3 dialog(state, nullptr);
        // The spin happens before any picker click, so the count carries over when the orientation
        // changes.
        spin(dialog, steps);
        if (!picker.isEmpty())
            click(dialog, picker.toLatin1().constData());
        click(dialog, "Command1");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!state.DialogCancelled);
        QCOMPARE(state.Orientation, orientation);
        QCOMPARE(state.ColumnCount, qint16(columns));
        QCOMPARE(state.RowCount, qint16(rows));
    }

    void choosingTheOrientation_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("columns");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("okEnabled");
        // The pictures always tick their box, while a second click on a box unticks it. With
        // nothing ticked, OK is disabled and the caption from the last choice stays.
        QTest::newRow("rows box") << QStringList {"Check2"} << false << true << "lblRows" << true;
        QTest::newRow("rows then columns box")
            << QStringList {"Check2", "Check1"} << true << false << "LblCols" << true;
        QTest::newRow("untick columns")
            << QStringList {"Check1"} << false << false << "LblCols" << false;
        QTest::newRow("untick rows")
            << QStringList {"Check2", "Check2"} << false << false << "lblRows" << false;
        QTest::newRow("rows picture")
            << QStringList {"Image2"} << false << true << "lblRows" << true;
        QTest::newRow("rows picture twice")
            << QStringList {"Image2", "Image2"} << false << true << "lblRows" << true;
        QTest::newRow("columns picture after rows")
            << QStringList {"Image2", "Image1"} << true << false << "LblCols" << true;
        QTest::newRow("picture after unticking")
            << QStringList {"Check1", "Image1"} << true << false << "LblCols" << true;
        QTest::newRow("rows picture after unticking")
            << QStringList {"Check1", "Image2"} << false << true << "lblRows" << true;
    }

    void choosingTheOrientation()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, columns);
        QFETCH(bool, rows);
        QFETCH(QString, caption);
        QFETCH(bool, okEnabled);
        LayoutState state;
        Form3 dialog(state, nullptr);
        for (const QString &name : clicks)
            click(dialog, name.toLatin1().constData());
        QCOMPARE(control<QCheckBox>(dialog, "Check1")->isChecked(), columns);
        QCOMPARE(control<QCheckBox>(dialog, "Check2")->isChecked(), rows);
        QCOMPARE(visibleCountCaption(dialog), caption);
        QCOMPARE(control<QPushButton>(dialog, "Command1")->isEnabled(), okEnabled);
    }

    void onlyTheButtonsLeaveTheDialog()
    {
        LayoutState state = previousLayout();
        Form3 dialog(state, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape must neither close the dialog nor set the cancel flag.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(!state.DialogCancelled);
    }

    void windowSystemCannotHideOrEnlargeIt_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("minimised") << Qt::WindowMinimized;
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void windowSystemCannotHideOrEnlargeIt()
    {
        QFETCH(Qt::WindowState, state);
        LayoutState layout;
        Form3 dialog(layout, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setWindowState(state);
        // QTRY_COMPARE polls until the dialog is back to no window state, or fails after its
        // timeout.
        QTRY_COMPARE(dialog.windowState(), Qt::WindowNoState);
        QVERIFY(dialog.isVisible());
    }

    void focusOrder()
    {
        LayoutState state;
        Form3 dialog(state, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QStringList visited;
        // Six Tab presses record five distinct controls, and the sixth entry shows the order
        // wrapping back to Check2.
        for (int i = 0; i < 6; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(
            visited,
            (QStringList {"Check2", "Check1", "Command1", "Command2", "SpinButton1", "Check2"}));
    }

    void centredOverTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 80, 486, 420);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        LayoutState state;
        Form3 dialog(state, &mainWindow);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect main = mainWindow.frameGeometry();
        const QRect own = dialog.frameGeometry();
        // The horizontal centres must match exactly, while the vertical centres may differ by one
        // pixel. At 15 twips per pixel, the designed size checked below is 331 by 396.
        QCOMPARE(own.center().x() - main.center().x(), 0);
        QVERIFY(std::abs(own.center().y() - main.center().y()) <= 1);
        // The designed client size: 4965 by 5940 twips.
        QCOMPARE(dialog.size(), QSize(331, 396));
    }

    void centringArithmetic_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("topLeft");
        // Top left = outer top left plus half the spare room. x = 100 + (486 − 331) / 2 = 100 + 77
        // = 177 and y = 80 + (420 − 396) / 2 = 92. When the sizes are equal, it returns the outer
        // top left.
        QTest::newRow("larger main window")
            << QRect(100, 80, 486, 420) << QSize(331, 396) << QPoint(177, 92);
        QTest::newRow("same size")
            << QRect(-20, 10, 331, 396) << QSize(331, 396) << QPoint(-20, 10);
    }

    void centringArithmetic()
    {
        QFETCH(QRect, outer);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeft);
        QCOMPARE(Form3::centredOver(outer, size), topLeft);
    }

    void mouseMoveResetsThePointer_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("window") << "";
        QTest::newRow("picture panel") << "CopPicture";
    }

    void mouseMoveResetsThePointer()
    {
        QFETCH(QString, over);
        LayoutState state;
        Form3 dialog(state, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *target = over.isEmpty() ? &dialog : dialog.findChild<QWidget *>(over);
        // Sets the pointer to a different value first, so the check below can see it being reset
        // by the mouse move.
        ScreenPointer::set(7);
        // Moves to the horizontal centre, 3 pixels above the bottom of the target: the dialog
        // itself or its picture panel.
        QTest::mouseMove(target, QPoint(target->width() / 2, target->height() - 3));
        QTRY_COMPARE(ScreenPointer::current(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need, unlike the GUI-less main of
// the history test.
QTEST_MAIN(TestForm3)
#include "tstui_form3.moc"
