// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/layoutfilewriter.h"

#include "layout/layouteditor.h"
#include "layout/layoutstate.h"
#include "layoutfile/ansicodec.h"
#include "layoutfile/layoutfilereader.h"

#include <QIODevice>

#include <cmath>

namespace {

// Sharing the reader's record sizes keeps every item at the offset where the reader looks for it.
constexpr int RecordLength = LayoutFileReader::RecordLength;
constexpr int MaxTextLength = LayoutFileReader::MaxTextLength;

// Whether the layout's orientation carries record 3.
bool hasCountRecord(const QString &orientation)
{
    return orientation == QLatin1String("Cols") || orientation == QLatin1String("Rows");
}

// Writes a two-byte little-endian length, then the bytes, which is the header readText() decodes.
// A 40-byte line gets the header 0x28 0x00. check() keeps every text within MaxTextLength, so the
// header never claims more than the record holds.
void appendText(QByteArray &file, const QByteArray &text)
{
    file.append(static_cast<char>(text.size() & 0xFF));
    file.append(static_cast<char>((text.size() >> 8) & 0xFF));
    file.append(text);
}

// Stored as its two's-complement bits, low byte first, so -1 becomes 0xFF 0xFF and readInteger()
// casts it back to -1.
void appendInteger(QByteArray &file, qint16 value)
{
    const auto bits = static_cast<quint16>(value);
    file.append(static_cast<char>(bits & 0xFF));
    file.append(static_cast<char>(bits >> 8));
}

// Fills the record just written up to the start of the next one.
void padRecord(QByteArray &file)
{
    // If 7 bytes have been written, rest is 7 and 121 zeros are added, so the next item starts at
    // 128. A size that is already a multiple of 128 gets nothing, which is why padding is done
    // before each item rather than after the last one.
    const qsizetype rest = file.size() % RecordLength;
    if (rest != 0)
        file.append(RecordLength - rest, '\0');
}

QString refusal(int k, const QString &reason)
{
    return LayoutEditor::frameCaption(k) + QStringLiteral(" cannot be saved: ") + reason;
}

} // namespace

// Whole numbers are written without a point. The 1e15 bound keeps the cast to qint64 in range.
QString LayoutFileWriter::formatSingle(float value)
{
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    if (std::trunc(value) == value && std::fabs(value) < 1e15f)
        return QString::number(static_cast<qint64>(value));
    // Nine significant digits always read back as the same single value; fewer
    // usually do, and keep the file as short and readable as before.
    QString text;
    // The loop stops at the fewest digits that read back as the same value. For 0.1f, one digit
    // gives "0.1", and toSingle("0.1") equals 0.1f.
    for (int digits = 1; digits <= 9; ++digits) {
        text = QString::number(static_cast<double>(value), 'g', digits);
        if (LayoutFileReader::toSingle(text) == value)
            break;
    }
    return text.replace(u'e', u'E');
}

// The line starts with a comma, so the reader's field 0 is empty and the name is field 1. Top,
// Left, Width and Height fill fields 4 to 7. The trailing CR LF falls in field 7, where toSingle()
// trims it.
QString LayoutFileWriter::frameLine(const LayoutState &state, int k)
{
    const FramePanel &p = state.panel(k);
    const QChar comma = u',';
    return comma + state.FrameNames.value(k) + comma + state.FrameOptions.value(k) + comma
        + state.FrameSources.value(k) + comma + formatSingle(p.Top) + comma + formatSingle(p.Left)
        + comma + formatSingle(p.Width) + comma + formatSingle(p.Height) + QStringLiteral("\r\n");
}

// Returns the first reason the state cannot be saved, or an empty string.
QString LayoutFileWriter::check(const LayoutState &state)
{
    // LastFrame is an index, so the file holds LastFrame + 1 frames. The MaxFrames bound keeps
    // that count at most MaxFrames.
    if (state.LastFrame < 0 || state.LastFrame >= state.panels.size()
        || state.LastFrame >= LayoutFileReader::MaxFrames)
        return QStringLiteral("There is no layout to save.");
    const std::optional<QByteArray> orientation = AnsiCodec::encode(state.Orientation);
    if (!orientation || orientation->size() > MaxTextLength)
        return QStringLiteral("The layout cannot be saved: its orientation cannot be stored.");
    for (int k = 0; k <= state.LastFrame; ++k) {
        const QString fields[]
            = {state.FrameNames.value(k), state.FrameOptions.value(k), state.FrameSources.value(k)};
        for (const QString &field : fields) {
            // A comma here would shift every later field when the line is split on commas.
            if (field.contains(u','))
                return refusal(k,
                               QStringLiteral("its Name or Frame URL contains a comma, "
                                              "which a layout file cannot hold."));
            if (AnsiCodec::firstUnencodable(field) >= 0)
                return refusal(k,
                               QStringLiteral("its Name or Frame URL contains a character "
                                              "which a layout file cannot hold."));
        }
        const FramePanel &p = state.panel(k);
        // The same limits the reader applies, so every saved file opens again.
        for (const float value : {p.Top, p.Left, p.Width, p.Height}) {
            if (!std::isfinite(value))
                return refusal(k, QStringLiteral("its position or size is out of range."));
        }
        const LayoutFileData::Frame frame {fields[0], fields[1], fields[2], p.Top,
                                           p.Left,    p.Width,   p.Height};
        const QString fault = LayoutFileReader::frameFault(frame);
        if (!fault.isEmpty())
            return refusal(k, fault);
        // The length includes the leading comma and the trailing CR LF.
        const qsizetype length = frameLine(state, k).size();
        if (length > MaxTextLength)
            return refusal(k,
                           QStringLiteral("its Name and Frame URL are too long for a layout "
                                          "file. Please shorten them by %1 characters.")
                               .arg(length - MaxTextLength));
    }
    return QString();
}

std::optional<QByteArray> LayoutFileWriter::build(const LayoutState &state, QString *message)
{
    // message may be null; the refusal is then only shown by the empty result.
    const QString refused = check(state);
    if (!refused.isEmpty()) {
        if (message)
            *message = refused;
        return std::nullopt;
    }
    // check() has made sure every item encodes and fits its record.
    QByteArray file;
    // The count is written as decimal text, so LastFrame 2 gives "3", which leadingNumber() reads
    // back.
    appendText(file, QString::number(state.LastFrame + 1).toLatin1());
    padRecord(file);
    appendText(file, *AnsiCodec::encode(state.Orientation));
    // Record 3 exists only for these orientations, the same numbering the reader follows.
    if (hasCountRecord(state.Orientation)) {
        padRecord(file);
        appendInteger(
            file, state.Orientation == QLatin1String("Cols") ? state.ColumnCount : state.RowCount);
    }
    for (int k = 0; k <= state.LastFrame; ++k) {
        padRecord(file);
        appendText(file, *AnsiCodec::encode(frameLine(state, k)));
    }
    // The file ends right after its last item, as readers expect.
    return file;
}

bool LayoutFileWriter::write(const LayoutState &state, QIODevice &device, QString *message)
{
    const std::optional<QByteArray> file = build(state, message);
    if (!file)
        return false;
    // A short write counts as failure, and the device's own error text becomes the message.
    if (device.write(*file) != file->size()) {
        if (message)
            *message = device.errorString();
        return false;
    }
    return true;
}
