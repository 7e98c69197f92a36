// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

class QIODevice;

// Where a writer's text goes: into a string, or encoded and written to a device
// a piece at a time, so that a long page never has to exist whole in memory
// (a layout file can make one of tens of megabytes).
class TextSink
{
public:
    enum class Encoding { Utf8, Windows1252 };
    // Characters held back before they are encoded and written: enough that the
    // device sees few writes, few enough not to matter beside the layout.
    static constexpr qsizetype PieceSize = 64 * 1024;

    explicit TextSink(QString &text);
    TextSink(QIODevice &device, Encoding encoding);
    ~TextSink();
    TextSink(const TextSink &) = delete;
    TextSink &operator=(const TextSink &) = delete;

    TextSink &operator<<(QStringView text);
    TextSink &operator<<(QChar c);
    // A character literal (u'%') is a character, not the number it would
    // otherwise be promoted to.
    TextSink &operator<<(char16_t c) { return *this << QChar(c); }
    TextSink &operator<<(int number);

    // Writes out what is held back. False once the device refused a write or a
    // character had no byte in the encoding; nothing is written after that.
    bool flush();
    bool ok() const { return m_ok; }

private:
    // Encodes and writes the buffer; all = false may keep a final half character.
    void spill(bool all);

    QString *m_text = nullptr;
    QIODevice *m_device = nullptr;
    Encoding m_encoding = Encoding::Utf8;
    QString m_buffer;
    bool m_ok = true;
};
