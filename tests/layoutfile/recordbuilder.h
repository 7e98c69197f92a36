// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Assembles layout files by hand, record by record, so tests state the bytes
// they mean instead of trusting the writer under test.
class RecordBuilder
{
public:
    RecordBuilder &text(const QByteArray &bytes)
    {
        next();
        m_file.append(char(bytes.size() & 0xFF));
        m_file.append(char((bytes.size() >> 8) & 0xFF));
        m_file.append(bytes);
        return *this;
    }
    // A text item whose length field says something else than its bytes.
    RecordBuilder &rawLength(quint16 length, const QByteArray &bytes)
    {
        next();
        m_file.append(char(length & 0xFF));
        m_file.append(char(length >> 8));
        m_file.append(bytes);
        return *this;
    }
    RecordBuilder &integer(qint16 value)
    {
        next();
        m_file.append(char(quint16(value) & 0xFF));
        m_file.append(char(quint16(value) >> 8));
        return *this;
    }
    QByteArray bytes() const { return m_file; }

    // The usual head: count text, orientation and its count.
    static RecordBuilder head(const QByteArray &count, const QByteArray &orientation = "Cols",
                              qint16 columns = 1)
    {
        RecordBuilder b;
        b.text(count).text(orientation);
        if (orientation == "Cols" || orientation == "Rows")
            b.integer(columns);
        return b;
    }

private:
    // Each item starts its own record; the filler is left with a telling byte.
    void next()
    {
        const qsizetype rest = m_file.size() % 128;
        if (rest != 0)
            m_file.append(128 - rest, '#');
    }

    QByteArray m_file;
};
