// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/layoutfilereader.h"

#include "recordbuilder.h"

#include <QBuffer>
#include <QTest>

#include <cmath>
#include <limits>

// Tests a layout file reader: its two number parsers, leadingNumber and toSingle, through
// data-driven rows, and its read method on byte files built with RecordBuilder. Each such file is
// either refused with a non-empty error string or accepted with the expected orientation, count
// and last frame. readBytes wraps the bytes in a QBuffer and runs a fresh reader, while
// ForwardOnlyDevice checks that reading works without seeking and stops at the last frame record.
// In the built files the first record holds the frame count and the second the orientation. For
// Cols or Rows a third record holds the count, and one comma-separated line per frame follows.
// NoSingle marks the rows where toSingle must give nothing.
constexpr float NoSingle = std::numeric_limits<float>::quiet_NaN();

// A device that can only be read forward, like a pipe.
class ForwardOnlyDevice : public QIODevice
{
public:
    // Opens itself read-only at once, so the reader is handed a device that is ready and that
    // reports itself sequential, with no seeking back.
    explicit ForwardOnlyDevice(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    // Hands out at most maxSize of the remaining bytes and advances m_next; once everything has
    // been given it returns 0, which ends reading. For example, 10 bytes with m_next 8 and maxSize
    // 4 copy 2.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, m_bytes.size() - m_next);
        memcpy(data, m_bytes.constData() + m_next, size_t(n));
        m_next += n;
        return n;
    }
    // Writing is refused with -1.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    // Read cursor into m_bytes; it never passes m_bytes.size() because readData caps n at what
    // remains.
    qint64 m_next = 0;
};

class TestLayoutFileReader : public QObject
{
    Q_OBJECT

private:
    // Runs a fresh reader over an in-memory buffer; the error string is copied out only when a
    // pointer is given, so refused rows can check that it is not empty.
    static std::optional<LayoutFileData> readBytes(const QByteArray &bytes,
                                                   QString *error = nullptr)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        LayoutFileReader reader;
        const auto data = reader.read(buffer);
        if (error)
            *error = reader.errorString();
        return data;
    }

private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected"); // NaN: no number
        QTest::newRow("plain") << QByteArray("3") << 3.0;
        QTest::newRow("leading blanks") << QByteArray("  \t12") << 12.0;
        QTest::newRow("trailing text") << QByteArray("2 frames") << 2.0;
        // Halfway values round to the even whole number: 2.5 goes down to 2 and 3.5 up to 4.
        QTest::newRow("half to even down") << QByteArray("2.5") << 2.0;
        QTest::newRow("half to even up") << QByteArray("3.5") << 4.0;
        QTest::newRow("exponent") << QByteArray("1e2x") << 100.0;
        // An e with no digits after it ends the number, so 4e reads as 4.
        QTest::newRow("bare e is text") << QByteArray("4e") << 4.0;
        QTest::newRow("negative") << QByteArray("-1") << -1.0;
        QTest::newRow("no digits") << QByteArray("abc") << qQNaN();
        QTest::newRow("empty") << QByteArray() << qQNaN();
        QTest::newRow("sign only") << QByteArray("-") << qQNaN();
        QTest::newRow("point only") << QByteArray(".") << qQNaN();
        // 1e999 is beyond the range of a double, and the expected result is no number.
        QTest::newRow("overflow") << QByteArray("1e999") << qQNaN();
    }
    // Rows marked NaN expect an empty result; otherwise value_or(-999) makes a missing result fail
    // the comparison with a value no row expects.
    void leadingNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        const std::optional<double> got = LayoutFileReader::leadingNumber(text);
        if (std::isnan(expected))
            QVERIFY(!got);
        else
            QCOMPARE(got.value_or(-999), expected);
    }

    void toSingle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("expected"); // NaN: refused
        QTest::newRow("whole") << QStringLiteral("2105") << 2105.0f;
        QTest::newRow("fraction") << QStringLiteral("1578.75") << 1578.75f;
        QTest::newRow("line end ignored") << QStringLiteral("2775\r\n") << 2775.0f;
        QTest::newRow("blanks ignored") << QStringLiteral(" 15 ") << 15.0f;
        QTest::newRow("negative") << QStringLiteral("-60") << -60.0f;
        QTest::newRow("no leading zero") << QStringLiteral(".5") << 0.5f;
        QTest::newRow("exponent") << QStringLiteral("1E+07") << 1.0e7f;
        QTest::newRow("empty") << QString() << NoSingle;
        QTest::newRow("text") << QStringLiteral("wide") << NoSingle;
        // Unlike leadingNumber, toSingle refuses any text after the number, so 12px gives nothing
        // where leadingNumber would take the 12.
        QTest::newRow("trailing text") << QStringLiteral("12px") << NoSingle;
        // Only a point is taken as the decimal separator.
        QTest::newRow("comma decimal") << QStringLiteral("1387,5") << NoSingle;
        QTest::newRow("nan") << QStringLiteral("nan") << NoSingle;
        QTest::newRow("inf") << QStringLiteral("inf") << NoSingle;
        QTest::newRow("infinity") << QStringLiteral("-Infinity") << NoSingle;
        // 1e39 is above the largest float, about 3.4e38, so it is refused.
        QTest::newRow("beyond single") << QStringLiteral("1e39") << NoSingle;
    }
    void toSingle()
    {
        QFETCH(QString, text);
        QFETCH(float, expected);
        const std::optional<float> got = LayoutFileReader::toSingle(text);
        if (std::isnan(expected))
            QVERIFY(!got);
        else
            QCOMPARE(got.value_or(-999.0f), expected);
    }

    // Files that must be refused: each leads the Open command to its failure path.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        // A valid frame line: an ignored first field, then name, options, source, top, left, width
        // and height. Its frame exactly fills 6315 by 2775 twips, the drawing area that the edge
        // rows below probe.
        const QByteArray good = ",n,14,,0,0,6315,2775\r\n";
        const QByteArray whole = RecordBuilder::head("1").text(good).bytes();
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("one byte") << QByteArray("\x01", 1);
        QTest::newRow("plain text") << QByteArray("This is plain text, long enough.\r\n");
        // Losing only the last byte of the file is enough for it to be refused.
        QTest::newRow("cut inside the frame line") << whole.left(whole.size() - 1);
        // With Cols as the orientation, a third record holding the count must follow.
        QTest::newRow("cut before record 3") << RecordBuilder().text("1").text("Cols").bytes();
        // The accepted rows take a 126-byte line, but a record length of 127 is refused even
        // though 130 bytes follow.
        QTest::newRow("length 127")
            << RecordBuilder::head("1").rawLength(127, QByteArray(130, 'x')).bytes();
        // Declares a length of 60 over the 22 bytes of the good line.
        QTest::newRow("length over the data")
            << RecordBuilder::head("1").rawLength(60, good).bytes();
        QTest::newRow("count zero") << RecordBuilder::head("0").text(good).bytes();
        QTest::newRow("count negative") << RecordBuilder::head("-2").text(good).bytes();
        // 0.5 rounds half to even, which gives 0 frames.
        QTest::newRow("count rounds to zero") << RecordBuilder::head("0.5").text(good).bytes();
        QTest::newRow("count not a number") << RecordBuilder::head("three").text(good).bytes();
        QTest::newRow("count empty") << RecordBuilder::head("").text(good).bytes();
        QTest::newRow("count huge") << RecordBuilder::head("99999999999999").text(good).bytes();
        QTest::newRow("count beyond frame numbers")
            << RecordBuilder::head("32769").text(good).bytes();
        // Three frames are announced, but only two lines follow.
        QTest::newRow("count beyond the file")
            << RecordBuilder::head("3").text(good).text(good).bytes();
        QTest::newRow("no commas") << RecordBuilder::head("1").text("just text\r\n").bytes();
        // Eight fields are needed: seven are too few, and the comma row below has nine.
        QTest::newRow("seven fields")
            << RecordBuilder::head("1").text(",n,14,,0,0,6315\r\n").bytes();
        QTest::newRow("empty coordinate")
            << RecordBuilder::head("1").text(",n,14,,0,,6315,2775\r\n").bytes();
        QTest::newRow("text coordinate")
            << RecordBuilder::head("1").text(",n,14,,0,0,wide,2775\r\n").bytes();
        QTest::newRow("NaN") << RecordBuilder::head("1").text(",n,14,,nan,0,6315,2775\r\n").bytes();
        QTest::newRow("infinite")
            << RecordBuilder::head("1").text(",n,14,,0,0,inf,2775\r\n").bytes();
        QTest::newRow("beyond single")
            << RecordBuilder::head("1").text(",n,14,,0,0,6315,1e40\r\n").bytes();
        // -2e6 parses as a float but lies far to the left of the drawing area.
        QTest::newRow("far outside")
            << RecordBuilder::head("1").text(",n,14,,0,-2e6,6315,2775\r\n").bytes();
        QTest::newRow("negative width")
            << RecordBuilder::head("1").text(",n,14,,0,0,-1,2775\r\n").bytes();
        QTest::newRow("negative height")
            << RecordBuilder::head("1").text(",n,14,,0,0,6315,-5\r\n").bytes();
        QTest::newRow("comma in last field")
            << RecordBuilder::head("1").text(",n,14,,0,0,6315,1387,5\r\n").bytes();
        // One bad frame refuses the whole file, even when it follows a good one.
        QTest::newRow("second frame bad")
            << RecordBuilder::head("2").text(good).text(",m,14,,0,0,x,1\r\n").bytes();
        // Control characters would be copied into the mark-up's attributes.
        QTest::newRow("CR LF inside the name")
            << RecordBuilder::head("1").text(",a\r\nb,14,,0,0,6315,2775\r\n").bytes();
        QTest::newRow("NUL inside the source")
            << RecordBuilder::head("1")
                   .text(QByteArray(",n,14,a") + '\0' + "b,0,0,6315,2775\r\n")
                   .bytes();
        QTest::newRow("tab inside the option code")
            << RecordBuilder::head("1").text(",n,1\t4,,0,0,6315,2775\r\n").bytes();
        QTest::newRow("undefined Windows-1252 byte")
            << RecordBuilder::head("1").text(",n,14,\x81.htm,0,0,6315,2775\r\n").bytes();
        QTest::newRow("delete character")
            << RecordBuilder::head("1").text(",n\x7f,14,,0,0,6315,2775\r\n").bytes();
        // Beyond the drawing area by more than the 10-twip neighbour tolerance.
        QTest::newRow("columns of 15835 %") << RecordBuilder::head("2")
                                                   .text(",a,14,,0,0,1000000,2775\r\n")
                                                   .text(",b,14,,0,1000000,1000000,2775\r\n")
                                                   .bytes();
        // The tolerance is exact: -10 is accepted in the accepted rows, but -10.5 is not.
        QTest::newRow("left edge 10.5 twips out")
            << RecordBuilder::head("1").text(",n,14,,0,-10.5,6315,2775\r\n").bytes();
        QTest::newRow("top edge 11 twips out")
            << RecordBuilder::head("1").text(",n,14,,-11,0,6315,2775\r\n").bytes();
        // The right edge is left plus width: 0 + 6325.5 passes 6315 by 10.5, while the accepted
        // row reaches -10 + 6335 = 6325, exactly 10 out.
        QTest::newRow("right edge 10.5 twips out")
            << RecordBuilder::head("1").text(",n,14,,0,0,6325.5,2775\r\n").bytes();
        QTest::newRow("bottom edge 10.5 twips out")
            << RecordBuilder::head("1").text(",n,14,,0,0,6315,2785.5\r\n").bytes();
        // A frame of zero size at left 7000 is still refused, because its position is past 6315 +
        // 10.
        QTest::newRow("outside by position alone")
            << RecordBuilder::head("1").text(",n,14,,0,7000,0,0\r\n").bytes();
    }
    // Each refusal must come with a message, not just an empty result.
    void refused()
    {
        QFETCH(QByteArray, file);
        QString error;
        QVERIFY(!readBytes(file, &error));
        QVERIFY(!error.isEmpty());
    }

    void accepted_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("name"); // of the last frame
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("source");
        QTest::addColumn<float>("height");
        // Its height of 1387.5 is half of 2775 and has a fraction that must come back exactly.
        const QByteArray line = ",nav,35,a.htm,0,0,6315,1387.5\r\n";
        QTest::newRow("one frame, last record ends after its item")
            << RecordBuilder::head("1", "Rows", 2).text(line).bytes() << "Rows" << 2 << 1 << "nav"
            << "35"
            << "a.htm" << 1387.5f;
        // Only the announced number of frame lines is read, so the last frame is nav, not c.
        QTest::newRow("count 2 with three lines reads two") << RecordBuilder::head("2")
                                                                   .text(",a,14,,0,0,1,1\r\n")
                                                                   .text(line)
                                                                   .text(",c,14,,0,0,1,1\r\n")
                                                                   .bytes()
                                                            << "Cols" << 1 << 2 << "nav"
                                                            << "35"
                                                            << "a.htm" << 1387.5f;
        QTest::newRow("count with blanks and text")
            << RecordBuilder::head(" 1 frame").text(line).bytes() << "Cols" << 1 << 1 << "nav"
            << "35"
            << "a.htm" << 1387.5f;
        // 1.5 rounds half to even up to 2, so both lines are read.
        QTest::newRow("count 1.5 rounds to 2")
            << RecordBuilder::head("1.5").text(line).text(line).bytes() << "Cols" << 1 << 2 << "nav"
            << "35"
            << "a.htm" << 1387.5f;
        // An orientation other than Cols or Rows (case matters) has no count record, so count
        // stays 0 and the third record is already a frame line.
        QTest::newRow("other orientation has no record 3")
            << RecordBuilder().text("1").text("cols").text(line).bytes() << "cols" << 0 << 1
            << "nav"
            << "35"
            << "a.htm" << 1387.5f;
        // Bytes are decoded as Windows-1252, so 0x80 becomes the euro sign and 0x9f becomes Y with
        // diaeresis; this line also has no CR LF at its end.
        QTest::newRow("Windows-1252 bytes")
            << RecordBuilder::head("1").text(",caf\xe9\x80,14,\x9f.htm,0,0,6315,2775").bytes()
            << "Cols" << 1 << 1 << QStringLiteral("caf\u00e9\u20ac") << "14"
            << QStringLiteral("\u0178.htm") << 2775.0f;
        QTest::newRow("10 twips out on every side")
            << RecordBuilder::head("1").text(",n,14,,-10,-10,6335,2795\r\n").bytes() << "Cols" << 1
            << 1 << "n"
            << "14"
            << "" << 2795.0f;
        QTest::newRow("no line end, spaces around numbers")
            << RecordBuilder::head("1").text(",,,, 0 , 0 ,6315, 2775 ").bytes() << "Cols" << 1 << 1
            << ""
            << ""
            << "" << 2775.0f;
        // 6 + 102 + 18 bytes make 126, a line that fills its whole record.
        QTest::newRow("a 126-byte line fills its record")
            << RecordBuilder::head("1")
                   .text(",n,14," + QByteArray(102, 's') + ",0,0,6315,2775.5\r\n")
                   .bytes()
            << "Cols" << 1 << 1 << "n"
            << "14" << QString(102, u's') << 2775.5f;
        // A width and height of zero are allowed; only negative sizes are refused.
        QTest::newRow("zero size") << RecordBuilder::head("1").text(",n,14,,0,0,0,0\r\n").bytes()
                                   << "Cols" << 1 << 1 << "n"
                                   << "14"
                                   << "" << 0.0f;
    }
    void accepted()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, orientation);
        QFETCH(int, count);
        QFETCH(int, frames);
        QFETCH(QString, name);
        QFETCH(QString, options);
        QFETCH(QString, source);
        QFETCH(float, height);
        QString error;
        const auto data = readBytes(file, &error);
        QVERIFY2(data, qPrintable(error));
        QCOMPARE(data->orientation, orientation);
        QCOMPARE(data->count, count);
        QCOMPARE(data->frames.size(), frames);
        // Every accepted row yields at least one frame, so constLast has an item to return.
        const LayoutFileData::Frame &last = data->frames.constLast();
        QCOMPARE(last.name, name);
        QCOMPARE(last.options, options);
        QCOMPARE(last.source, source);
        QCOMPARE(last.height, height);
    }

    // Pins down which comma field lands in which member; the first field is never stored.
    void fieldsInOrder()
    {
        const auto data = readBytes(
            RecordBuilder::head("1").text("ignored,nm,24,src,11,22.5,33,44\r\n").bytes());
        QVERIFY(data);
        const LayoutFileData::Frame &f = data->frames.at(0);
        QCOMPARE(f.name, QStringLiteral("nm"));
        QCOMPARE(f.options, QStringLiteral("24"));
        QCOMPARE(f.source, QStringLiteral("src"));
        // Top comes before left in the line.
        QCOMPARE(f.top, 11.0f);
        QCOMPARE(f.left, 22.5f);
        QCOMPARE(f.width, 33.0f);
        QCOMPARE(f.height, 44.0f);
    }

    // Whatever follows the last frame record is never looked at.
    void stopsAtTheLastFrameRecord()
    {
        const QByteArray file = RecordBuilder::head("1").text(",n,14,,0,0,6315,2775\r\n").bytes();
        QBuffer buffer;
        // 4096 bytes of 0xff follow the file; the position must end exactly at the file's length,
        // so nothing after the last frame line was consumed.
        buffer.setData(file + QByteArray(4096, '\xff'));
        buffer.open(QIODevice::ReadOnly);
        LayoutFileReader reader;
        QVERIFY(reader.read(buffer));
        QCOMPARE(buffer.pos(), file.size());
    }

    void forwardOnlyDevice()
    {
        const QByteArray file = RecordBuilder::head("2", "Rows", 2)
                                    .text(",a,14,,0,0,6315,1387.5\r\n")
                                    .text(",b,35,,1387.5,0,6315,1387.5\r\n")
                                    .bytes();
        // 1000 trailing bytes that readAll must still find, untouched, after the read.
        ForwardOnlyDevice buffer(file + QByteArray(1000, 't'));
        LayoutFileReader reader;
        const auto data = reader.read(buffer);
        QVERIFY2(data, qPrintable(reader.errorString()));
        QCOMPARE(data->frames.size(), 2);
        QCOMPARE(data->frames[1].options, QStringLiteral("35"));
        QCOMPARE(buffer.readAll(), QByteArray(1000, 't')); // the reader stopped at the last item

        // With its last 3 bytes gone, the device runs dry inside a record; the same reader, used
        // again, must refuse it.
        ForwardOnlyDevice shortDevice(file.left(file.size() - 3));
        QVERIFY(!reader.read(shortDevice));
    }
};

QTEST_GUILESS_MAIN(TestLayoutFileReader)
#include "tst_layoutfilereader.moc"
