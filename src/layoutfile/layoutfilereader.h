// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layoutfile/layoutfiledata.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Reads a layout file: 128-byte records, one item at the start of each. It reads
// only the items it needs, never past the last frame record, and refuses
// anything it cannot turn into a sound layout (errorString says what).
class LayoutFileReader
{
public:
    static constexpr int RecordLength = 128;
    static constexpr int MaxTextLength = RecordLength - 2;
    // Frame numbers are 16-bit in the layout; more frames cannot be addressed.
    static constexpr int MaxFrames = 32768;
    // Geometry beyond this many twips (over 60000 pixels) is no drawing-area
    // position; it would also overflow the percentage arithmetic.
    static constexpr float MaxCoordinate = 1000000.0f;
    // How far a frame may reach past the drawing area's sides: the neighbour
    // tolerance of the editing rules. Anything further would write sizes over
    // 100 % into the mark-up.
    static constexpr float AreaSlack = 10.0f;

    std::optional<LayoutFileData> read(QIODevice &device);
    QString errorString() const { return m_error; }
    // Frame lines read whole by the last read(), a failed one included: a
    // layout that fails after its first line has already started to replace
    // what the drawing area showed.
    int frameLinesRead() const { return m_frameLinesRead; }

    // The frame count of record 1: leading blanks skipped, the longest leading
    // number, rounded half to even. Nothing when there is no number.
    static std::optional<double> leadingNumber(const QByteArray &text);
    // A coordinate field as single precision, surrounding blanks and the line
    // end ignored. Nothing for non-numeric text, NaN, infinities or overflow.
    static std::optional<float> toSingle(const QString &text);
    // Why a frame cannot be part of a layout (control characters in its texts,
    // a negative size, a place outside the drawing area), or empty.
    static QString frameFault(const LayoutFileData::Frame &frame);

private:
    bool readAt(QIODevice &device, qint64 offset, int length, QByteArray &bytes);
    bool readText(QIODevice &device, int record, QByteArray &text);
    bool readInteger(QIODevice &device, int record, qint16 &value);
    bool fail(const QString &reason);

    QString m_error;
    qint64 m_position = 0; // bytes of the device consumed so far
    qint64 m_size = -1; // a random-access device's size; -1 for a stream
    int m_frameLinesRead = 0;
};
