// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/ansicodec.h"

#include <QTest>

// Checks that AnsiCodec maps text to one byte per character and back, and reports where text it
// cannot map begins.
class TestAnsiCodec : public QObject
{
    Q_OBJECT

private slots:
    void characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QStringLiteral("File:///C|/a.htm")
                               << QByteArray("File:///C|/a.htm");
        QTest::newRow("Latin-1 range")
            << QStringLiteral("caf\u00e9\u00ff\u00a0") << QByteArray("caf\xe9\xff\xa0");
        QTest::newRow("Euro and quotes")
            << QStringLiteral("\u20ac\u201c\u201d\u2122") << QByteArray("\x80\x93\x94\x99");
        // Bytes with no character of their own decode to the C1 code point of the same number and
        // encode back to that byte.
        QTest::newRow("undefined bytes") << QStringLiteral("\u0081\u008d\u008f\u0090\u009d")
                                         << QByteArray("\x81\x8d\x8f\x90\x9d");
        QTest::newRow("Y diaeresis") << QStringLiteral("\u0178") << QByteArray("\x9f");
    }
    void characters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // encode returns an optional; value_or("failed") turns a refused encode into a mismatch
        // that QCOMPARE shows, instead of an empty value.
        QCOMPARE(AnsiCodec::encode(text).value_or("failed"), bytes);
        QCOMPARE(AnsiCodec::decode(bytes), text);
    }

    // All 256 byte values decode to 256 characters and encode back unchanged, so no byte is lost
    // or merged with another.
    void everyByteSurvives()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = AnsiCodec::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(AnsiCodec::encode(text).value_or("failed"), all);
    }

    void unencodable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("Polish L") << QStringLiteral("a\u0141") << 1;
        // U+0080 is refused because byte 0x80 decodes to the euro sign, as the Euro row above
        // shows.
        QTest::newRow("C1 control that 0x80 does not mean") << QStringLiteral("\u0080") << 0;
        QTest::newRow("CJK") << QStringLiteral("ab\u4e2d") << 2;
        QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600") << 0;
    }
    void unencodable()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        // encode gives an empty optional when any character cannot be mapped; index is where
        // firstUnencodable finds the first such character.
        QVERIFY(!AnsiCodec::encode(text));
        QCOMPARE(AnsiCodec::firstUnencodable(text), index);
    }
};

QTEST_GUILESS_MAIN(TestAnsiCodec)
#include "tst_ansicodec.moc"
