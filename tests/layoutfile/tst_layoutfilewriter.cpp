// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/layoutfilereader.h"
#include "layoutfile/layoutfilewriter.h"

#include "recordbuilder.h"
#include "workedexample.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

class TestLayoutFileWriter : public QObject
{
    Q_OBJECT

private:
    // Looks up a fixture under the test data folder. An unopenable file yields an empty array,
    // which callers reject with isEmpty, so a missing fixture fails the test rather than matching
    // nothing.
    static QByteArray fixture(const char *name)
    {
        QFile file(QStringLiteral(PANELCREW_TEST_DATA "/layoutfile/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Each expected text is the shortest decimal that reads back to the same float. Whole values
    // get no point, negative zero gives "0", and very small values get an upper-case exponent.
    void formatSingle_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2105.0f << "2105";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("negative") << -60.0f << "-60";
        QTest::newRow("half") << 1387.5f << "1387.5";
        QTest::newRow("quarter") << 1578.75f << "1578.75";
        QTest::newRow("below one") << 0.5f << "0.5";
        // 6315/7 is 902.142857..., and seven significant digits, 902.1429, already read back to
        // the same float, so no more are written.
        QTest::newRow("seven digits") << 6315.0f / 7 << "902.1429";
        // Fewest digits that read back to the same single value, nine at most.
        QTest::newRow("a third needs eight") << 1000.0f / 3 << "333.33334";
        QTest::newRow("a sixteenth needs eight") << 2204.0625f << "2204.0625";
        // The float just above 1 is 1 + 2^-23, about 1.00000012; "1.000000" would read back as 1,
        // so the eighth digit is needed.
        QTest::newRow("next after one needs eight") << std::nextafter(1.0f, 2.0f) << "1.0000001";
        QTest::newRow("nine digits") << 112.81444549560547f << "112.814445";
        // Small values switch to exponent form: 1e-5 is written with "E" and a two-digit exponent,
        // not as 0.00001.
        QTest::newRow("tiny") << 1e-5f << "1E-05";
        QTest::newRow("large whole") << 1000000.0f << "1000000";
    }
    void formatSingle()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(LayoutFileWriter::formatSingle(value), text);
    }

    // A comma locale must not leak into the file: "," is the field separator.
    void pointWhateverTheLocale()
    {
        // The default locale is saved first and restored before QCOMPARE, because a failing
        // QCOMPARE returns at once and would leave German as the default for the tests that
        // follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = LayoutFileWriter::formatSingle(1387.5f);
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("1387.5"));
    }

    // The whole file must match worked.pcw byte for byte, and the spot checks after it help locate
    // a mismatch. Each record checked here starts at a multiple of 128 bytes with a two-byte
    // little-endian value in front.
    void workedExampleRecords()
    {
        const auto file = LayoutFileWriter::build(workedExample());
        QVERIFY(file);
        const QByteArray expected = fixture("worked.pcw");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(*file, expected);
        // Spelled out: the frame line of frame 0 and where each item starts.
        QCOMPARE(file->mid(0, 3),
                 QByteArray("\x01\x00"
                            "3",
                            3));
        // The record at offset 128 has length 4, then the orientation text "Cols".
        QCOMPARE(file->mid(128, 6),
                 QByteArray("\x04\x00"
                            "Cols",
                            6));
        // Offset 256 holds the column count itself as a two-byte number, 2, with no text after it.
        QCOMPARE(file->mid(256, 2), QByteArray("\x02\x00", 2));
        // Frame 0's line is 8 characters of ",nav,14,", 22 of the source, 14 of ",0,0,2105,2775"
        // and the CRLF: 46 in all, which is 0x2e in the length.
        QCOMPARE(file->mid(384, 48),
                 QByteArray("\x2e\x00"
                            ",nav,14,File:///C|/web/nav.htm,0,0,2105,2775\r\n",
                            48));
        // Frames start at offsets 384, 512 and 640, and the last frame's record is not padded, so
        // the file ends after its two-byte length and its 27-character line: 640 + 2 + 27 bytes.
        QCOMPARE(file->size(), 5 * 128 + 2 + qsizetype(strlen(",,24,,1380,2105,4210,1395\r\n")));
    }

    // What sits at offset 256 depends on the exact orientation text. "Cols" writes ColumnCount, 2
    // here, and "Rows" writes RowCount, set to 4. "cols" matches neither because case counts, so
    // no count is written and frame 0's line, with its length 0x2e, moves up to offset 256.
    void countRecordFollowsOrientation_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QByteArray>("record3");
        QTest::newRow("Cols writes ColumnCount") << "Cols" << QByteArray("\x02\x00", 2);
        QTest::newRow("Rows writes RowCount") << "Rows" << QByteArray("\x04\x00", 2);
        QTest::newRow("other: frames start at record 3") << "cols" << QByteArray("\x2e\x00", 2);
    }
    void countRecordFollowsOrientation()
    {
        QFETCH(QString, orientation);
        QFETCH(QByteArray, record3);
        LayoutState s = workedExample();
        s.Orientation = orientation;
        // RowCount is set apart from ColumnCount 2, so the row shows which of the two was written.
        s.RowCount = 4;
        const auto file = LayoutFileWriter::build(s);
        QVERIFY(file);
        QCOMPARE(file->mid(256, 2), record3);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reason"); // empty: saved
        // The 24-character string is as long as frame 1's line once its name and source are
        // emptied, since options "35" and its four numbers take the same room. The source of 102
        // 'a's then makes a 126-character line, and 126 plus the two-byte length is 128, the
        // record spacing seen above. One more 'a' is refused.
        const QString fits = QString(126 - int(strlen(",,14,,2105,0,4210,1380\r\n")), u'a');
        QTest::newRow("line of 126 fits") << 1 << QString() << fits << QString();
        QTest::newRow("line of 127") << 1 << QString() << fits + u'a' << "too long";
        QTest::newRow("comma in name") << 1 << "a,b" << QString() << "comma";
        QTest::newRow("comma in source") << 2 << QString() << "a.htm,b"
                                         << "comma";
        // U+0141 has no byte in Windows-1252, so this name is refused, while the Euro sign in the
        // next row has one and is saved.
        QTest::newRow("no Windows-1252 byte")
            << 0 << QStringLiteral("\u0141odz") << QString() << "character";
        QTest::newRow("Euro sign fits") << 0 << QStringLiteral("\u20ac") << QString() << QString();
    }
    void refusals()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QString, reason);
        LayoutState s = workedExample();
        s.FrameNames[frame] = name;
        s.FrameSources[frame] = source;
        QString message;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Writes into an in-memory buffer, so the size check below can see that a refusal wrote
        // not even part of the file.
        const bool written = LayoutFileWriter::write(s, buffer, &message);
        if (reason.isEmpty()) {
            QVERIFY2(written, qPrintable(message));
            return;
        }
        QVERIFY(!written);
        QCOMPARE(buffer.size(), 0); // nothing written at all
        // Frame numbers in the message are one-based: frame index 0 is reported as "Frame 1".
        QVERIFY2(message.startsWith(QStringLiteral("Frame %1 cannot be saved").arg(frame + 1)),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    // These are widths the reader would reject, and build must refuse them too while naming the
    // frame.
    void refusesGeometryTheReaderRefuses_data()
    {
        QTest::addColumn<float>("width");
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
        QTest::newRow("negative") << -1.0f;
        QTest::newRow("far too large") << 2.0e6f;
    }
    void refusesGeometryTheReaderRefuses()
    {
        QFETCH(float, width);
        LayoutState s = workedExample();
        s.panels[1].Width = width;
        QString message;
        // With a message pointer, build returns an empty result on refusal; panels[1] is reported
        // as "Frame 2".
        QVERIFY(!LayoutFileWriter::build(s, &message));
        QVERIFY2(message.startsWith(QStringLiteral("Frame 2 ")), qPrintable(message));
    }

    // Fractional geometry and the name "café €", both of which Windows-1252 can hold, go through
    // write and back through LayoutFileReader. The floats are compared exactly, which holds
    // because formatSingle writes digits that read back to the same value.
    void roundTripThroughBuffer()
    {
        LayoutState s = workedExample();
        s.panels[1].Height = 1387.5f;
        s.panels[2].Top = 1387.5f;
        s.panels[2].Height = 1387.5f;
        s.FrameNames[2] = QStringLiteral("caf\u00e9 \u20ac");
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QVERIFY(LayoutFileWriter::write(s, buffer));
        // The buffer is rewound before reading, since the write left its position at the end.
        buffer.seek(0);
        LayoutFileReader reader;
        const auto data = reader.read(buffer);
        QVERIFY2(data, qPrintable(reader.errorString()));
        QCOMPARE(data->orientation, s.Orientation);
        QCOMPARE(data->count, s.ColumnCount);
        QCOMPARE(data->frames.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const LayoutFileData::Frame &f = data->frames.at(k);
            QCOMPARE(f.name, s.FrameNames.at(k));
            QCOMPARE(f.options, s.FrameOptions.at(k));
            QCOMPARE(f.source, s.FrameSources.at(k));
            QCOMPARE(f.top, s.panel(k).Top);
            QCOMPARE(f.left, s.panel(k).Left);
            QCOMPARE(f.width, s.panel(k).Width);
            QCOMPARE(f.height, s.panel(k).Height);
        }
    }
};

QTEST_GUILESS_MAIN(TestLayoutFileWriter)
#include "tst_layoutfilewriter.moc"
