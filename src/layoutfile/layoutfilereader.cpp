// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/layoutfilereader.h"

#include "layout/layoutstate.h"
#include "layoutfile/ansicodec.h"

#include <QIODevice>

#include <charconv>
#include <cmath>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the longest decimal number at the start of text (sign, digits, point,
// digits, exponent), or 0 when it holds no digit before an exponent.
qsizetype numberLength(const QByteArray &text, qsizetype start)
{
    qsizetype i = start;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

} // namespace

std::optional<double> LayoutFileReader::leadingNumber(const QByteArray &text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const qsizetype length = numberLength(text, start);
    if (length == 0)
        return std::nullopt;
    bool ok = false;
    const double value = text.mid(start, length).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::nearbyint(value);
}

std::optional<float> LayoutFileReader::toSingle(const QString &text)
{
    const QByteArray field = text.trimmed().toLatin1();
    if (field.isEmpty() || numberLength(field, 0) != field.size())
        return std::nullopt;
    // Straight to single precision: going through a double would round twice
    // and could miss the value the text was written for.
    const char *first = field.constData() + (field.startsWith('+') ? 1 : 0);
    const char *last = field.constData() + field.size();
    float value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString LayoutFileReader::frameFault(const LayoutFileData::Frame &frame)
{
    for (const QString *field : {&frame.name, &frame.options, &frame.source}) {
        for (const QChar c : *field) {
            // They would end up inside the mark-up's attributes.
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("its Name or Frame URL holds a control character.");
        }
    }
    if (frame.width < 0 || frame.height < 0)
        return QStringLiteral("it has a negative size.");
    // Double precision: the sums must not round a frame back inside.
    const double slack = AreaSlack;
    if (frame.left < -slack || frame.top < -slack
        || double(frame.left) + frame.width > FrmScreen::Width + slack
        || double(frame.top) + frame.height > FrmScreen::Height + slack)
        return QStringLiteral("it lies outside the drawing area.");
    return QString();
}

bool LayoutFileReader::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

bool LayoutFileReader::readAt(QIODevice &device, qint64 offset, int length, QByteArray &bytes)
{
    const auto cut = [this, offset] {
        return fail(
            QStringLiteral("The file ends before the item at byte %1 is complete.").arg(offset));
    };
    // A random-access device is never asked for bytes it does not have. Items
    // come in file order, so the filler before one is read and dropped rather
    // than sought over: a buffered file serves both from its buffer.
    if (offset < m_position || (m_size >= 0 && offset + length > m_size))
        return cut();
    char filler[RecordLength];
    while (m_position < offset) {
        const qint64 got = device.read(filler, qMin<qint64>(offset - m_position, RecordLength));
        if (got <= 0)
            return cut();
        m_position += got;
    }
    bytes = device.read(length);
    m_position = offset + bytes.size();
    if (bytes.size() != length)
        return cut();
    return true;
}

bool LayoutFileReader::readText(QIODevice &device, int record, QByteArray &text)
{
    const qint64 offset = qint64(record - 1) * RecordLength;
    QByteArray header;
    if (!readAt(device, offset, 2, header))
        return false;
    const int length
        = static_cast<unsigned char>(header[0]) | (static_cast<unsigned char>(header[1]) << 8);
    if (length > MaxTextLength)
        return fail(QStringLiteral("Record %1 claims %2 bytes; a record holds at most %3.")
                        .arg(record)
                        .arg(length)
                        .arg(MaxTextLength));
    return readAt(device, offset + 2, length, text);
}

bool LayoutFileReader::readInteger(QIODevice &device, int record, qint16 &value)
{
    QByteArray bytes;
    if (!readAt(device, qint64(record - 1) * RecordLength, 2, bytes))
        return false;
    value = static_cast<qint16>(static_cast<quint16>(
        static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8)));
    return true;
}

std::optional<LayoutFileData> LayoutFileReader::read(QIODevice &device)
{
    m_error.clear();
    m_frameLinesRead = 0;
    if (!device.isReadable()) {
        fail(QStringLiteral("The file is not open for reading."));
        return std::nullopt;
    }
    // Asked once: a file's size is a system call each time.
    m_size = device.isSequential() ? -1 : device.size();
    m_position = 0;
    if (!device.isSequential() && device.pos() != 0 && !device.seek(0)) {
        fail(QStringLiteral("The file cannot be read from its start."));
        return std::nullopt;
    }

    LayoutFileData data;
    QByteArray countText;
    QByteArray orientation;
    if (!readText(device, 1, countText) || !readText(device, 2, orientation))
        return std::nullopt;
    data.orientation = AnsiCodec::decode(orientation);
    int record = 3;
    if (data.orientation == QLatin1String("Cols") || data.orientation == QLatin1String("Rows")) {
        if (!readInteger(device, record, data.count))
            return std::nullopt;
        ++record;
    }

    // A count that is no positive number reads no frame and leaves no layout.
    const std::optional<double> count = leadingNumber(countText);
    if (!count || *count < 1 || *count > MaxFrames) {
        fail(QStringLiteral("The frame count \"%1\" is not a number from 1 to %2.")
                 .arg(QString::fromLatin1(countText))
                 .arg(MaxFrames));
        return std::nullopt;
    }
    const int frames = static_cast<int>(*count);
    // A count the file cannot hold still reads the lines it has: how far a
    // failed file got decides what the window shows afterwards. A record past
    // the end costs no read.
    for (int f = 0; f < frames; ++f, ++record) {
        QByteArray bytes;
        if (!readText(device, record, bytes))
            return std::nullopt;
        ++m_frameLinesRead;
        const QString line = AnsiCodec::decode(bytes);

        // Fields run to the next "," (consumed) or the end of the line; once the
        // line is used up every further field is empty. The last field takes the
        // rest of the line.
        QString fields[8];
        qsizetype cursor = 0;
        for (int i = 0; i < 7; ++i) {
            if (cursor > line.size())
                break;
            const qsizetype comma = line.indexOf(u',', cursor);
            const qsizetype end = comma < 0 ? line.size() : comma;
            fields[i] = line.mid(cursor, end - cursor);
            cursor = end + 1;
        }
        if (cursor <= line.size())
            fields[7] = line.mid(cursor);

        LayoutFileData::Frame frame;
        frame.name = fields[1];
        frame.options = fields[2];
        frame.source = fields[3];
        float *const geometry[4] = {&frame.top, &frame.left, &frame.width, &frame.height};
        for (int i = 0; i < 4; ++i) {
            const std::optional<float> value = toSingle(fields[4 + i]);
            if (!value || std::fabs(*value) > MaxCoordinate) {
                fail(QStringLiteral("Frame %1: \"%2\" is no coordinate.")
                         .arg(f + 1)
                         .arg(fields[4 + i]));
                return std::nullopt;
            }
            *geometry[i] = *value;
        }
        const QString fault = frameFault(frame);
        if (!fault.isEmpty()) {
            fail(QStringLiteral("Frame %1: %2").arg(f + 1).arg(fault));
            return std::nullopt;
        }
        data.frames.append(frame);
    }
    return data;
}
