// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;
struct LayoutState;

// Writes a layout file: record 1 the frame count, record 2 the orientation,
// record 3 the column or row count (only for "Cols" and "Rows"), then one frame
// line per frame, each item at the start of its own 128-byte record.
//
// The format cannot hold everything a layout can: a line longer than a record,
// a "," inside a field, a character outside Windows-1252. Such a layout is
// refused as a whole before anything is written, so a save never produces a file
// that opens as something else.
class LayoutFileWriter
{
public:
    // Empty when the layout can be written, otherwise the message for the user.
    static QString check(const LayoutState &state);
    // The whole file, or nothing (with *message set) when check() refuses it.
    static std::optional<QByteArray> build(const LayoutState &state, QString *message = nullptr);
    // Writes the file to device; false with *message set when refused or the
    // device fails.
    static bool write(const LayoutState &state, QIODevice &device, QString *message = nullptr);

    // The frame line of frame k, CR LF included.
    static QString frameLine(const LayoutState &state, int k);
    // A coordinate as text: whole numbers without a point, otherwise at most
    // seven significant digits, always with ".", whatever the locale.
    static QString formatSingle(float value);
};
