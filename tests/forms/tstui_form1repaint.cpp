// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontext.h"
#include "forms/form1.h"
#include "layout/panelarea.h"

#include "layoutfixtures.h"
#include "scripteddialogs.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

// The main window repaints only the panels whose pixels change: a border drag
// repaints the two columns beside the border, a hover or a refused step
// repaints nothing, a selection repaints the two panels whose look changes.
class TestForm1Repaint : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_context = std::make_unique<AppContext>();
        m_context->startUp(m_dir->path());
        m_context->FirstRun = false;
        m_form = std::make_unique<Form1>(*m_context, m_dialogs);
        m_form->Form_Load();
        newLayout(m_form->editor(), QStringLiteral("Cols"), 4);
        m_form->syncFromEditor();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_paints = QList<int>(m_form->panels().size(), 0);
        m_form->panelArea()->installEventFilter(this);
        settle();
    }

    void cleanup() { m_form.reset(); }

    void dragRepaintsTheTwoColumnsBesideTheBorder()
    {
        QWidget *area = m_form->panelArea();
        const QRect panel = m_form->panels()[1].geometry;
        // Near the panel's right border; its left border stays where it is.
        const int x = panel.right() - 2;
        const int y = panel.y() + panel.height() / 2;
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseMove(area, QPoint(x + 1, y));
        QVERIFY(m_form->editor().drag().Dragging);
        settle();
        const int width = m_form->panels()[1].geometry.width();
        QTest::mouseMove(area, QPoint(x + 10, y));
        QCoreApplication::processEvents();
        QCOMPARE(m_form->panels()[1].geometry.width(), width + 9);
        QCOMPARE(m_paints, QList<int>({0, 1, 1, 0}));

        // A step the size limit refuses changes nothing on the screen.
        settle();
        QTest::mouseMove(area, QPoint(x + 200, y));
        QCoreApplication::processEvents();
        QCOMPARE(m_form->panels()[1].geometry.width(), width + 9);
        QCOMPARE(m_paints, QList<int>({0, 0, 0, 0}));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(x + 200, y));
    }

    void hoverRepaintsNothing()
    {
        QWidget *area = m_form->panelArea();
        const QRect panel = m_form->panels()[1].geometry;
        const int y = panel.y() + panel.height() / 2;
        for (const int x : {panel.width() / 2, panel.width() - 2, 2, panel.width() / 2}) {
            const QPointF at(panel.x() + x, y);
            QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(area, &move);
        }
        QCoreApplication::processEvents();
        QCOMPARE(m_paints, QList<int>({0, 0, 0, 0}));
    }

    void selectionRepaintsOldAndNewSelection()
    {
        // Frame 4 is selected after New.
        QTest::mouseClick(m_form->panelArea(), Qt::LeftButton, {},
                          m_form->panels()[1].geometry.topLeft() + QPoint(30, 40));
        QCoreApplication::processEvents();
        QCOMPARE(m_paints, QList<int>({0, 1, 0, 1}));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A panel is repainted when the area's repaint reaches its pixels.
        if (event->type() == QEvent::Paint && watched == m_form->panelArea()) {
            const QRegion &region = static_cast<QPaintEvent *>(event)->region();
            const QList<PanelArea::Panel> &panels = m_form->panels();
            for (qsizetype k = 0; k < panels.size(); ++k) {
                if (panels[k].visible && region.intersects(panels[k].geometry))
                    ++m_paints[k];
            }
        }
        return false;
    }

private:
    // Lets pending repaints happen, then starts counting afresh.
    void settle()
    {
        QCoreApplication::processEvents();
        m_paints.fill(0);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppContext> m_context;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<Form1> m_form;
    QList<int> m_paints;
};

QTEST_MAIN(TestForm1Repaint)
#include "tstui_form1repaint.moc"
