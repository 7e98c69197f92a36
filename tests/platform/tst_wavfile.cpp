// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wavfile.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <optional>

namespace {

// Returns v as two little-endian bytes, the byte order of every number in a RIFF file.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Builds a chunk from its four-byte id, a little-endian size, the body, and one pad byte when the
// body length is odd. declared replaces only the size field, so a chunk can claim a size it lacks
// while its padding still follows the real body. Example: chunk("LIST", "abc") is 4 + 4 + 3 + 1 =
// 12 bytes with a size field of 3.
QByteArray chunk(const QByteArray &id, const QByteArray &body, std::optional<quint32> declared = {})
{
    QByteArray c = id + le32(declared.value_or(quint32(body.size()))) + body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

// Lays out the 16-byte format body as tag, channels, rate, byte rate, block align and bits. Block
// align defaults to channels * bits / 8; for 2 channels of 16 bits at 8000 Hz that gives 4, and a
// byte rate of 32000. Passing blockAlign lets a row contradict the other fields.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                   std::optional<quint16> blockAlign = {})
{
    const quint16 align = blockAlign.value_or(quint16(channels * bits / 8));
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

// The RIFF size counts the four bytes of "WAVE" plus the chunks, but not the eight bytes of id and
// size before it.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// A minimal valid file at 8000 Hz, mono, 16 bits, holding frames * 2 data bytes; pcm16(800) holds
// 1600.
QByteArray pcm16(int frames)
{
    return riff(chunk("fmt ", fmtBody(1, 1, 8000, 16))
                + chunk("data", QByteArray(frames * 2, '\x11')));
}

// Reads the bytes through an in-memory QBuffer, so WavFile::read sees a device as it would for a
// file, with the default size limit unless maxBytes is given.
std::optional<WavSound> parse(const QByteArray &bytes, qint64 maxBytes = WavFile::DefaultMaxBytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return WavFile::read(buffer, maxBytes);
}

} // namespace

class TestWavFile : public QObject
{
    Q_OBJECT

private slots:
    void playable_data();
    void playable();
    void unplayable_data();
    void unplayable();
    void largerThanTheLimit();
    void shippedSounds_data();
    void shippedSounds();
};

void TestWavFile::playable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("isFloat");
    QTest::addColumn<int>("sampleBytes");

    QTest::newRow("16-bit mono") << pcm16(800) << 16 << 1 << false << 1600;
    QTest::newRow("8-bit stereo") << riff(chunk("fmt ", fmtBody(1, 2, 11025, 8))
                                          + chunk("data", QByteArray(10, '\x80')))
                                  << 8 << 2 << false << 10;
    QTest::newRow("float") << riff(chunk("fmt ", fmtBody(3, 1, 48000, 32))
                                   + chunk("data", QByteArray(16, '\0')))
                           << 32 << 1 << true << 16;
    // After the 16 base bytes come an extension size of 22, valid bits of 24, a channel mask of 3
    // and a sub-format that starts with tag 1, the tag the plain PCM rows use, followed by 14
    // filler bytes: 2 + 2 + 4 + 2 + 14 = 24, the size field plus the 22 bytes it declares.
    QByteArray extensible = fmtBody(0xFFFE, 2, 44100, 24) + le16(22) + le16(24) + le32(3) + le16(1)
        + QByteArray(14, '\x01');
    QTest::newRow("extensible 24-bit")
        << riff(chunk("fmt ", extensible) + chunk("data", QByteArray(12, '\x02'))) << 24 << 2
        << false << 12;
    // The three-byte LIST body is followed by a pad byte; skipping only 3 bytes would start the
    // search for the format chunk one byte early.
    QTest::newRow("odd chunk before the format is padded")
        << riff(chunk("LIST", "abc") + chunk("fmt ", fmtBody(1, 1, 8000, 16))
                + chunk("data", QByteArray(4, '\0')))
        << 16 << 1 << false << 4;
    // Every field comes from the last format chunk: no float flag or size
    // left over from an earlier one.
    QTest::newRow("float format, then 16-bit: the last decides")
        << riff(chunk("fmt ", fmtBody(3, 2, 48000, 32)) + chunk("fmt ", fmtBody(1, 1, 8000, 16))
                + chunk("data", QByteArray(6, '\x05')))
        << 16 << 1 << false << 6;
    // The reverse order: the float flag and the 32 bits must come from the later chunk as well.
    QTest::newRow("16-bit format, then float")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("fmt ", fmtBody(3, 1, 8000, 32))
                + chunk("data", QByteArray(8, '\0')))
        << 32 << 1 << true << 8;
    // A recording cut off mid-way keeps its whole frames.
    QTest::newRow("data cut short")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", QByteArray(7, '\0'), 4000))
               .chopped(1)
        << 16 << 1 << false << 6;
}

// Checks the decoded fields, then writes the sound and reads it back, so write must turn even the
// extensible, padded and truncated inputs into a file that keeps rate, channels, bits, float flag
// and samples.
void TestWavFile::playable()
{
    QFETCH(QByteArray, bytes);
    const std::optional<WavSound> sound = parse(bytes);
    QVERIFY(sound);
    QTEST(sound->bitsPerSample, "bits");
    QTEST(sound->channels, "channels");
    QTEST(sound->isFloat, "isFloat");
    // samples is counted in bytes and keeps only whole frames. In the cut-short row the chunk
    // claims 4000 bytes, but 7 remain once the pad byte is chopped, and 3 frames of 2 bytes give
    // 6.
    QTEST(int(sound->samples.size()), "sampleBytes");

    // Written out plainly, it reads back as the same sound.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    // A fresh buffer, so the read below sees only what write produced.
    QVERIFY(WavFile::write(written, *sound));
    const std::optional<WavSound> again = parse(written.data());
    QVERIFY(again);
    QCOMPARE(again->sampleRate, sound->sampleRate);
    QCOMPARE(again->channels, sound->channels);
    QCOMPARE(again->bitsPerSample, sound->bitsPerSample);
    QCOMPARE(again->isFloat, sound->isFloat);
    QCOMPARE(again->samples, sound->samples);
}

void TestWavFile::unplayable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray format = chunk("fmt ", fmtBody(1, 1, 8000, 16));
    const QByteArray data = chunk("data", QByteArray(8, '\0'));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a sound, just some words in a file.\n");
    // Everything after the form type is a valid format and data, so "AVI " in place of "WAVE" must
    // be enough to refuse the file.
    QTest::newRow("RIFF but not WAVE") << ("RIFF" + le32(12) + "AVI " + format + data);
    QTest::newRow("header only") << riff(QByteArray());
    QTest::newRow("no format") << riff(data);
    QTest::newRow("data before format") << riff(data + format);
    QTest::newRow("no data") << riff(format);
    // The last format chunk decides, so the compressed one after a good one must make the file
    // fail.
    QTest::newRow("a good format, then one that cannot be read")
        << riff(format + chunk("fmt ", fmtBody(2, 1, 8000, 4, 256)) + data);
    // Keeps 12 of the 16 bytes: tag, channels, rate and byte rate, without block align and bits.
    QTest::newRow("short format") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16).left(12)) + data);
    // The size field claims 0x7fffffff bytes but only 16 follow, and no data chunk comes after
    // them.
    QTest::newRow("format longer than the file")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 16), 0x7fffffff));
    QTest::newRow("compressed") << riff(chunk("fmt ", fmtBody(2, 1, 8000, 4, 256)) + data);
    // Block align is passed as 2 because the default would compute 0; only the channel count is at
    // fault.
    QTest::newRow("no channels") << riff(chunk("fmt ", fmtBody(1, 0, 8000, 16, 2)) + data);
    QTest::newRow("no sample rate") << riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data);
    // Two channels of 16 bits need 4-byte blocks, so 3 contradicts them.
    QTest::newRow("block size contradicts")
        << riff(chunk("fmt ", fmtBody(1, 2, 8000, 16, 3)) + data);
    // Block align 2 is given so that only the 12-bit depth is at fault.
    QTest::newRow("12-bit samples") << riff(chunk("fmt ", fmtBody(1, 1, 8000, 12, 2)) + data);
    // A stereo 16-bit frame takes 4 bytes, so 3 data bytes hold no whole frame.
    QTest::newRow("less than one frame")
        << riff(chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", QByteArray(3, '\0')));
    // Twenty bytes in which the RIFF and format sizes are both 0xffffffff and no body follows.
    QTest::newRow("huge sizes everywhere")
        << QByteArray("RIFF\xff\xff\xff\xffWAVEfmt \xff\xff\xff\xff", 20);
}

void TestWavFile::unplayable()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!parse(bytes));
}

// The limit is inclusive: a file of exactly maxBytes is read, and a limit one byte smaller refuses
// it.
void TestWavFile::largerThanTheLimit()
{
    const QByteArray bytes = pcm16(100);
    QVERIFY(parse(bytes, bytes.size()));
    QVERIFY(!parse(bytes, bytes.size() - 1));
    // A device without end (a link to /dev/zero, say) is refused after the limit.
    QFile endless(QStringLiteral("/dev/zero"));
    QVERIFY(endless.open(QIODevice::ReadOnly));
    // /dev/zero never ends, so read must give up once the 1 MiB limit is passed instead of reading
    // on.
    QVERIFY(!WavFile::read(endless, 1 << 20));
}

void TestWavFile::shippedSounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shortestMs");
    QTest::addColumn<int>("longestMs");
    QTest::newRow("gunshot: short and sharp") << "Gunshot5.wav" << 150 << 450;
    QTest::newRow("shells: falling and bouncing") << "shells.wav" << 800 << 2500;
}

void TestWavFile::shippedSounds()
{
    QFETCH(QString, name);
    // Loads the sound files from the build's binary folder, not from the test data.
    QFile file(QStringLiteral(PANELCREW_BIN_DIR "/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<WavSound> sound = WavFile::read(file);
    QVERIFY(sound);
    QFETCH(int, shortestMs);
    QFETCH(int, longestMs);
    QVERIFY2(sound->durationMs() >= shortestMs && sound->durationMs() <= longestMs,
             qPrintable(QString::number(sound->durationMs())));
    // Loud enough to be heard, and not clipped.
    QCOMPARE(sound->bitsPerSample, 16);
    int peak = 0;
    // Treats the bytes as 16-bit samples, which relies on the bits check above. qFromLittleEndian
    // keeps the result the same on any host. A peak of 32767 or more counts as clipped, since
    // qAbs(-32768) is 32768.
    const auto *samples = reinterpret_cast<const qint16 *>(sound->samples.constData());
    for (qsizetype i = 0; i < sound->samples.size() / 2; ++i)
        peak = qMax(peak, qAbs(int(qFromLittleEndian(samples[i]))));
    QVERIFY2(peak > 16000 && peak < 32767, qPrintable(QString::number(peak)));
}

QTEST_APPLESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
