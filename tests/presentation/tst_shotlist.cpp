// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/shotlist.h"

#include <QBuffer>
#include <QFile>
#include <QLineF>
#include <QTest>

class TestShotList : public QObject
{
    Q_OBJECT

private slots:
    void readsGroupsAndSkipsTheRest();
    void shippedListTracesFourLetters();
};

// The input mixes a heading comment, a trailing note, a comment line inside a group, CRLF line
// ends, blank runs and malformed lines. The expected result shows that blank lines close a group
// and comment lines do not. It also shows that lines other than exactly two integers ("seven 8",
// "9 10 11") are dropped without counting. So (1,2), (3,4) and (5,6) form a group of 3, and
// (-12,13) forms a group of 1.
void TestShotList::readsGroupsAndSkipsTheRest()
{
    QBuffer text;
    text.setData("# heading\n"
                 "\n"
                 "1 2\n"
                 "  3   4  # trailing note\n"
                 "# a comment inside a group\n"
                 "5 6\r\n"
                 "\r\n"
                 "\n"
                 "seven 8\n"
                 "9 10 11\n"
                 "-12 13\n");
    QVERIFY(text.open(QIODevice::ReadOnly));
    const ShotList list = ShotList::read(text);
    QCOMPARE(list.shots,
             (QList<QPoint> {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6), QPoint(-12, 13)}));
    QCOMPARE(list.groupSizes, (QList<int> {3, 1}));
}

void TestShotList::shippedListTracesFourLetters()
{
    QFile file(QStringLiteral(PANELCREW_TEST_DATA "/../../assets/artwork/shots.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ShotList list = ShotList::read(file);
    QCOMPARE(list.shots.size(), 49);
    QCOMPARE(list.groupSizes, (QList<int> {12, 11, 14, 12}));
    QCOMPARE(list.shots.first(), QPoint(86, 243));

    // Uniting a 1x1 rect per shot gives the bounding box of every hole. QRect(QPoint, QPoint) is
    // inclusive, so the holes span x 64..207 and y 224..272.
    QRect area;
    for (const QPoint &shot : list.shots)
        area |= QRect(shot, QSize(1, 1));
    QCOMPARE(area, QRect(QPoint(64, 224), QPoint(207, 272)));

    // Within a letter, each hole lies a few pixels from the one before: apart
    // enough to be seen as a hole of its own, close enough to read as a stroke.
    int first = 0;
    // first is the index of each group's opening shot, so gaps are checked only between neighbours
    // in the same letter. The jump from one letter to the next is left unconstrained.
    for (int size : list.groupSizes) {
        for (int i = first + 1; i < first + size; ++i) {
            const qreal gap = QLineF(list.shots[i - 1], list.shots[i]).length();
            QVERIFY2(gap >= 5 && gap <= 16, qPrintable(QStringLiteral("hole %1").arg(i)));
        }
        first += size;
    }
}

QTEST_APPLESS_MAIN(TestShotList)
#include "tst_shotlist.moc"
