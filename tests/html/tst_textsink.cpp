// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"
#include "html/html5pagewriter.h"
#include "html/textsink.h"
#include "layout/layoutstate.h"
#include "layoutfile/ansicodec.h"

#include "layoutfixtures.h"

#include <QIODevice>
#include <QTest>

namespace {

// Keeps what is written and the largest single write; refuses writes once it
// holds `capacity` bytes.
class RecordingDevice : public QIODevice
{
public:
    explicit RecordingDevice(qint64 capacity = -1)
        : m_capacity(capacity)
    {
        open(QIODevice::WriteOnly);
    }
    QByteArray bytes;
    qint64 largestWrite = 0;
    int writes = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        ++writes;
        if (m_capacity >= 0 && bytes.size() + length > m_capacity)
            return -1;
        bytes.append(data, length);
        largestWrite = std::max(largestWrite, length);
        return length;
    }

private:
    qint64 m_capacity;
};

// Frames piled at the left edge with names of double quotes (each written as
// an entity), as a hostile layout file holds them: a long text from little.
LayoutState pileOfQuotedNames(int n)
{
    LayoutState s;
    s.Orientation = QStringLiteral("Cols");
    s.LastFrame = n - 1;
    s.panels.clear();
    for (int k = 0; k < n; ++k) {
        s.panels.append(shownPanel(0, 0, 0, FrmScreen::Height));
        s.FrameAttributes.append(QStringLiteral("SCROLLING=AUTO"));
        s.FrameOptions.append(QStringLiteral("14"));
        s.FrameNames.append(QString(100 + k % 7, u'"') + QStringLiteral("\u00e9\u20ac"));
        s.FrameSources.append(QStringLiteral("a[%1].htm").arg(k));
    }
    return s;
}

} // namespace

Q_DECLARE_METATYPE(TextSink::Encoding)

// The writers' text goes out through the sink a piece at a time, encoded as
// it would be whole.
class TestTextSink : public QObject
{
    Q_OBJECT

private slots:
    void writersStream_data()
    {
        QTest::addColumn<bool>("html5");
        QTest::newRow("frameset, Windows-1252") << false;
        QTest::newRow("HTML5 page, UTF-8") << true;
    }
    void writersStream()
    {
        QFETCH(bool, html5);
        const LayoutState state = pileOfQuotedNames(3000);
        const auto variant = FramesetWriter::Variant::Compile;
        RecordingDevice device;
        QByteArray expected;
        {
            TextSink sink(device,
                          html5 ? TextSink::Encoding::Utf8 : TextSink::Encoding::Windows1252);
            if (html5) {
                Html5PageWriter::write(state, variant, sink);
                expected = Html5PageWriter::build(state, variant).toUtf8();
            } else {
                FramesetWriter::write(state, variant, sink);
                expected = AnsiCodec::encode(FramesetWriter::build(state, variant)).value();
            }
            QVERIFY(sink.flush());
        }
        QVERIFY(expected.size() > 2'000'000);
        QCOMPARE(device.bytes.size(), expected.size());
        QVERIFY(device.bytes == expected);
        QVERIFY2(device.largestWrite <= 3 * TextSink::PieceSize,
                 qPrintable(QString::number(device.largestWrite)));
    }

    // A character of two UTF-16 units is never cut between two pieces.
    void surrogatePairAtTheEndOfAPiece()
    {
        for (qsizetype before = TextSink::PieceSize - 2; before <= TextSink::PieceSize; ++before) {
            const QString text = QString(before, u'a') + QStringLiteral("\U0001F600b");
            RecordingDevice device;
            {
                TextSink sink(device, TextSink::Encoding::Utf8);
                sink << text;
            }
            QVERIFY(device.bytes == text.toUtf8());
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextSink::Encoding>("encoding");
        QTest::addColumn<qint64>("capacity");
        QTest::newRow("character outside Windows-1252")
            << QStringLiteral("a\u0100b") << TextSink::Encoding::Windows1252 << qint64(-1);
        QTest::newRow("device full")
            << QStringLiteral("abc") << TextSink::Encoding::Utf8 << qint64(0);
    }
    // A failure is reported, and nothing goes to the device after it.
    void failures()
    {
        QFETCH(QString, text);
        QFETCH(TextSink::Encoding, encoding);
        QFETCH(qint64, capacity);
        RecordingDevice device(capacity);
        TextSink sink(device, encoding);
        sink << text;
        QVERIFY(!sink.flush());
        const int writes = device.writes;
        sink << QStringLiteral("more") << text;
        QVERIFY(!sink.flush());
        QCOMPARE(device.writes, writes);
        QVERIFY(!sink.ok());
    }
};

QTEST_GUILESS_MAIN(TestTextSink)
#include "tst_textsink.moc"
