// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/textsink.h"

#include "layoutfile/ansicodec.h"

#include <QIODevice>

TextSink::TextSink(QString &text)
    : m_text(&text)
{
}

// Reserving a whole piece up front lets appends up to PieceSize characters grow the buffer without
// reallocating.
TextSink::TextSink(QIODevice &device, Encoding encoding)
    : m_device(&device)
    , m_encoding(encoding)
{
    m_buffer.reserve(PieceSize);
}

TextSink::~TextSink()
{
    // Anything still held back is written here, including a kept half surrogate. The result is
    // dropped, so a caller that must know about a failure calls flush() itself first.
    flush();
}

TextSink &TextSink::operator<<(QStringView text)
{
    if (m_text) {
        m_text->append(text);
        return *this;
    }
    m_buffer.append(text);
    // One append can push the buffer past PieceSize. The whole buffer is then spilled, apart from
    // a possible trailing high surrogate.
    if (m_buffer.size() >= PieceSize)
        spill(false);
    return *this;
}

TextSink &TextSink::operator<<(QChar c)
{
    return *this << QStringView(&c, 1);
}

TextSink &TextSink::operator<<(int number)
{
    return *this << QString::number(number);
}

bool TextSink::flush()
{
    spill(true);
    return m_ok;
}

void TextSink::spill(bool all)
{
    if (!m_device || m_buffer.isEmpty())
        return;
    if (m_ok) {
        // A surrogate pair split at the end of the buffer waits for its second half.
        const qsizetype keep = !all && m_buffer.back().isHighSurrogate() ? 1 : 0;
        const QString piece = m_buffer.first(m_buffer.size() - keep);
        const std::optional<QByteArray> bytes = m_encoding == Encoding::Utf8
            ? std::optional<QByteArray>(piece.toUtf8())
            : AnsiCodec::encode(piece);
        m_ok = bytes && m_device->write(*bytes) == bytes->size();
        m_buffer.remove(0, m_buffer.size() - keep);
        if (m_ok)
            return;
    }
    // After a failure, every later spill drops the buffer unwritten, so memory stops growing even
    // though nothing more reaches the device.
    m_buffer.clear();
}
