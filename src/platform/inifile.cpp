// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace {

// One line of the file: its text runs from start to contentEnd (without CR LF or
// LF); the next line starts at next.
struct Line
{
    qsizetype start;
    qsizetype contentEnd;
    qsizetype next;
};

QList<Line> splitLines(const QByteArray &data)
{
    QList<Line> lines;
    qsizetype start = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < data.size()) {
        const qsizetype lf = data.indexOf('\n', start);
        const qsizetype next = lf < 0 ? data.size() : lf + 1;
        qsizetype end = lf < 0 ? data.size() : lf;
        if (end > start && data.at(end - 1) == '\r')
            --end;
        lines.append({start, end, next});
        start = next;
    }
    return lines;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(QByteArrayView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return text.sliced(from, to - from).toByteArray();
}

QByteArrayView contentOf(const QByteArray &data, const Line &line)
{
    return QByteArrayView(data).sliced(line.start, line.contentEnd - line.start);
}

bool sameName(QByteArrayView fileName, const QString &wanted)
{
    return QString::fromUtf8(fileName).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The section name when the line is a section header.
std::optional<QByteArray> sectionNameOf(QByteArrayView text)
{
    const QByteArray trimmed = trimBlanks(text);
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    const qsizetype end = close < 0 ? trimmed.size() : close;
    return trimBlanks(QByteArrayView(trimmed).sliced(1, end - 1));
}

// The key name when the line is a key line ("name=value"); comment lines are not.
std::optional<QByteArray> keyNameOf(QByteArrayView text)
{
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    const QByteArray name = trimBlanks(text.first(equals));
    if (name.startsWith(';') || name.startsWith('#'))
        return std::nullopt;
    return name;
}

// Index of the first header of the section, or -1.
qsizetype findSection(const QByteArray &data, const QList<Line> &lines, const QString &section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionNameOf(contentOf(data, lines.at(i)));
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

QString valueOf(QByteArrayView text)
{
    const qsizetype equals = text.indexOf('=');
    QString value = QString::fromUtf8(trimBlanks(text.sliced(equals + 1)));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
    }
    if (value.size() > IniFile::MaxValueLength) {
        qsizetype keep = IniFile::MaxValueLength;
        // Never leave half of a surrogate pair behind.
        if (value.at(keep - 1).isHighSurrogate())
            --keep;
        value.truncate(keep);
    }
    return value;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// What ends the content so that a new line can follow it.
QByteArray lineEndBefore(const QByteArray &data, qsizetype position)
{
    if (position == 0 || data.at(position - 1) == '\n')
        return QByteArray();
    return data.at(position - 1) == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

IniFile::ReadResult IniFile::lookup(const QByteArray &content, const QString &section,
                                    const QString &key)
{
    const QList<Line> lines = splitLines(content);
    const qsizetype header = findSection(content, lines, section);
    if (header < 0)
        return {};
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const QByteArrayView text = contentOf(content, lines.at(i));
        if (sectionNameOf(text))
            break;
        const auto name = keyNameOf(text);
        if (name && sameName(*name, key))
            return {ReadStatus::Found, valueOf(text), QString()};
    }
    return {};
}

std::optional<QByteArray> IniFile::withValue(const QByteArray &content, const QString &section,
                                             const QString &key, const QString &value)
{
    // Anything here would split or mislabel a line, so the file could no
    // longer be read back as written.
    if (section.isEmpty() || hasLineBreak(section) || section.contains(u']'))
        return std::nullopt;
    if (key.isEmpty() || hasLineBreak(key) || key.contains(u'=') || key.startsWith(u'[')
        || key.startsWith(u';') || key.startsWith(u'#'))
        return std::nullopt;
    if (hasLineBreak(value))
        return std::nullopt;

    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    const QList<Line> lines = splitLines(content);
    const qsizetype header = findSection(content, lines, section);

    QByteArray result = content;
    if (header < 0) {
        result += lineEndBefore(content, content.size());
        result += '[' + section.toUtf8() + "]\r\n" + entry + "\r\n";
        return result;
    }

    qsizetype after = header; // the line the new key follows: the last key line
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        const QByteArrayView text = contentOf(content, line);
        if (sectionNameOf(text))
            break;
        const auto name = keyNameOf(text);
        if (!name)
            continue;
        if (sameName(*name, key)) {
            // The line's own ending stays as it was.
            result.replace(line.start, line.contentEnd - line.start, entry);
            return result;
        }
        after = i;
    }

    const qsizetype position = lines.at(after).next;
    const QByteArray lineEnd = lineEndBefore(content, position);
    if (lineEnd.isEmpty())
        result.insert(position, entry + "\r\n");
    else
        result.insert(position, lineEnd + entry); // the file still ends as it did: unterminated
    return result;
}

IniFile::ReadResult IniFile::read(const QString &section, const QString &key) const
{
    if (m_path.isEmpty())
        return {};
    const QFileInfo info(m_path);
    if (!info.exists())
        return {};
    // Opening a pipe or device could block or never end.
    if (!info.isFile()) {
        return {ReadStatus::Failed, QString(),
                info.isDir() ? QStringLiteral("Path is a directory")
                             : QStringLiteral("Path is not a regular file")};
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Failed, QString(), file.errorString()};
    if (file.size() > MaxFileSize)
        return {ReadStatus::Failed, QString(), QStringLiteral("File is too large")};
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {ReadStatus::Failed, QString(), file.errorString()};
    return lookup(content, section, key);
}

bool IniFile::write(const QString &section, const QString &key, const QString &value)
{
    m_errorString.clear();
    QByteArray content;
    const QFileInfo info(m_path);
    if (info.exists()) {
        // Without the old content a rewrite would lose every other setting.
        if (!info.isFile()) {
            m_errorString = QStringLiteral("Path is not a regular file");
            return false;
        }
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_errorString = file.errorString();
            return false;
        }
        if (file.size() > MaxFileSize) {
            m_errorString = QStringLiteral("File is too large");
            return false;
        }
        content = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            m_errorString = file.errorString();
            return false;
        }
    }

    const std::optional<QByteArray> updated = withValue(content, section, key, value);
    if (!updated) {
        m_errorString = QStringLiteral("Name or value cannot be stored in a settings file");
        return false;
    }
    if (info.exists() && *updated == content)
        return true;

    QSaveFile save(m_path);
    if (!save.open(QIODevice::WriteOnly) || save.write(*updated) != updated->size()
        || !save.commit()) {
        m_errorString = save.errorString();
        return false;
    }
    return true;
}

bool IniFile::FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    // A folder, pipe or device is no file; opening a pipe could also block.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}
