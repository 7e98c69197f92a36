// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/optionsrules.h"

#include <QTest>

class TestOptionsRules : public QObject
{
    Q_OBJECT

private slots:
    void listPosition_data();
    void listPosition();
    void leadingNumber16_data();
    void leadingNumber16();
};

// With a list of two items, only 0 and 1 are positions and anything else gives -1. An empty value
// picks the first, but blanks alone do not. "1.5" rounds to the even 2, which is past the end, so
// -1.
void TestOptionsRules::listPosition_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("empty selects the first") << "" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("blanks around") << " 1 " << 1;
    QTest::newRow("half to even, down") << "0.5" << 0;
    QTest::newRow("half to even, up") << "1.5" << -1;
    QTest::newRow("not a number") << "on" << -1;
    QTest::newRow("leading number is not enough") << "1x" << -1;
    QTest::newRow("stored no selection") << "-1" << -1;
    QTest::newRow("past the end") << "2" << -1;
    QTest::newRow("blanks only") << "   " << -1;
}

void TestOptionsRules::listPosition()
{
    QFETCH(QString, value);
    QFETCH(int, position);
    QCOMPARE(OptionsRules::listPosition(value, 2), position);
}

// Reads the number at the start and rounds it, so "  1x" gives 1 and "0.6" gives 1. No leading
// number gives 0, and 40000, beyond a signed 16-bit value, also gives 0.
void TestOptionsRules::leadingNumber16_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("leading number") << "  1x" << 1;
    QTest::newRow("no selection") << "-1" << -1;
    QTest::newRow("rounded") << "0.6" << 1;
    QTest::newRow("words") << "Invisible" << 0;
    QTest::newRow("beyond 16 bits") << "40000" << 0;
}

void TestOptionsRules::leadingNumber16()
{
    QFETCH(QString, value);
    QFETCH(int, number);
    // The result is cast to int so QCOMPARE compares values of one type.
    QCOMPARE(int(OptionsRules::leadingNumber16(value)), number);
}

QTEST_GUILESS_MAIN(TestOptionsRules)
#include "tst_optionsrules.moc"
