// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"

#include "layoutfile/ansicodec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

using Encoding = IniFile::Encoding;

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

QString decodeText(QByteArrayView bytes, Encoding encoding)
{
    if (encoding == Encoding::Windows1252)
        return AnsiCodec::decode(bytes.toByteArray());
    // Only the file's first bytes can be a byte order mark (splitLines() skips
    // it); a value or name that starts with U+FEFF keeps it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

std::optional<QByteArray> encodeText(const QString &text, Encoding encoding)
{
    if (encoding == Encoding::Windows1252)
        return AnsiCodec::encode(text);
    return text.toUtf8();
}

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
    qsizetype start = data.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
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

bool sameName(QByteArrayView fileName, const QString &wanted, Encoding encoding)
{
    return decodeText(fileName, encoding).compare(wanted, Qt::CaseInsensitive) == 0;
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
qsizetype findSection(const QByteArray &data, const QList<Line> &lines, const QString &section,
                      Encoding encoding)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionNameOf(contentOf(data, lines.at(i)));
        if (name && sameName(*name, section, encoding))
            return i;
    }
    return -1;
}

QString valueOf(QByteArrayView text, Encoding encoding)
{
    const qsizetype equals = text.indexOf('=');
    QString value = decodeText(trimBlanks(text.sliced(equals + 1)), encoding);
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

// Text that has no bytes in any encoding (half of a surrogate pair) or that
// would split the line.
bool unstorable(const QString &text)
{
    return hasLineBreak(text) || !text.isValidUtf16();
}

// Blanks around a name are dropped when the line is read, so such a name would
// never be found again.
bool hasBlankEdge(const QString &name)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    return !name.isEmpty() && (blank(name.front()) || blank(name.back()));
}

bool hasHighBytes(const QByteArray &bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

// A Windows-1252 file as UTF-8 text that reads back character for character,
// with the byte order mark that says what it now is.
QByteArray toMarkedUtf8(const QByteArray &windows1252)
{
    return ByteOrderMark + AnsiCodec::decode(windows1252).toUtf8();
}

// What ends the content so that a new line can follow it.
QByteArray lineEndBefore(const QByteArray &data, qsizetype position)
{
    if (position == 0 || data.at(position - 1) == '\n'
        || (position == ByteOrderMark.size() && data.startsWith(ByteOrderMark)))
        return QByteArray();
    return data.at(position - 1) == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
}

// The content with the key's line replaced, or the key added to its section,
// or the section added at the end; names and value already in the file's
// encoding.
QByteArray spliced(const QByteArray &content, const QString &section, const QString &key,
                   const QByteArray &encodedSection, const QByteArray &encodedKey,
                   const QByteArray &encodedValue, Encoding encoding)
{
    const QByteArray entry = encodedKey + '=' + encodedValue;
    const QList<Line> lines = splitLines(content);
    const qsizetype header = findSection(content, lines, section, encoding);

    QByteArray result = content;
    if (header < 0) {
        result += lineEndBefore(content, content.size());
        result += '[' + encodedSection + "]\r\n" + entry + "\r\n";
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
        if (sameName(*name, key, encoding)) {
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

// Rewrites the file in place, for a folder where no temporary file can be
// made. The old content survives every failure: the file is first made long
// enough (so a full disk stops the write before anything is overwritten), and a
// failed overwrite puts the old bytes back.
bool rewriteInPlace(const QString &path, const QByteArray &old, const QByteArray &updated,
                    QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    // The file must still be what was read, or its other settings would be lost.
    if (file.size() != old.size() || file.read(old.size()) != old) {
        error = QStringLiteral("The file changed while it was being written");
        return false;
    }
    const qsizetype extra = updated.size() - old.size();
    if (extra > 0
        && (!file.seek(old.size())
            || file.write(updated.constData() + old.size(), extra) != extra)) {
        error = file.errorString();
        file.resize(old.size());
        return false;
    }
    const qsizetype overlap = std::min(old.size(), updated.size());
    if (!file.seek(0) || file.write(updated.constData(), overlap) != overlap
        || (extra < 0 && !file.resize(updated.size()))) {
        error = file.errorString();
        if (file.seek(0))
            file.write(old);
        file.resize(old.size());
        return false;
    }
    return true;
}

} // namespace

IniFile::Encoding IniFile::encodingOf(const QByteArray &content)
{
    if (content.startsWith(ByteOrderMark))
        return Encoding::Utf8;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(content);
    return utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

IniFile::ReadResult IniFile::lookup(const QByteArray &content, const QString &section,
                                    const QString &key)
{
    const Encoding encoding = encodingOf(content);
    const QList<Line> lines = splitLines(content);
    const qsizetype header = findSection(content, lines, section, encoding);
    if (header < 0)
        return {};
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const QByteArrayView text = contentOf(content, lines.at(i));
        if (sectionNameOf(text))
            break;
        const auto name = keyNameOf(text);
        if (name && sameName(*name, key, encoding))
            return {ReadStatus::Found, valueOf(text, encoding), QString()};
    }
    return {};
}

std::optional<QByteArray> IniFile::withValue(const QByteArray &content, const QString &section,
                                             const QString &key, const QString &value)
{
    // Anything here would split or mislabel a line, so the file could no
    // longer be read back as written.
    if (section.isEmpty() || unstorable(section) || hasBlankEdge(section) || section.contains(u']'))
        return std::nullopt;
    if (key.isEmpty() || unstorable(key) || hasBlankEdge(key) || key.contains(u'=')
        || key.startsWith(u'[') || key.startsWith(u';') || key.startsWith(u'#'))
        return std::nullopt;
    if (unstorable(value))
        return std::nullopt;

    // A file carried over from Windows keeps its code page as long as it still
    // reads as one. When the new text has no byte there, or the file would no
    // longer tell itself apart from UTF-8 (its only stray bytes were on the
    // replaced line), the whole file moves to marked UTF-8, every character of
    // it kept.
    const Encoding encoding = content.isEmpty() ? Encoding::Utf8 : encodingOf(content);
    const std::optional<QByteArray> encodedKey = encodeText(key, encoding);
    const std::optional<QByteArray> encodedValue = encodeText(value, encoding);
    const std::optional<QByteArray> encodedSection = encodeText(section, encoding);
    if (!encodedKey || !encodedValue || !encodedSection)
        return withValue(toMarkedUtf8(content), section, key, value);
    if (encoding == Encoding::Windows1252) {
        QByteArray result
            = spliced(content, section, key, *encodedSection, *encodedKey, *encodedValue, encoding);
        if (encodingOf(result) == Encoding::Windows1252 || !hasHighBytes(result))
            return result;
        return withValue(toMarkedUtf8(content), section, key, value);
    }
    return spliced(content, section, key, *encodedSection, *encodedKey, *encodedValue, encoding);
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
    if (save.open(QIODevice::WriteOnly) && save.write(*updated) == updated->size() && save.commit())
        return true;
    m_errorString = save.errorString();
    // A program folder that is closed to new files may still hold a settings
    // file the user can write: then the file itself is rewritten.
    if (info.exists() && info.isWritable()
        && rewriteInPlace(m_path, content, *updated, m_errorString)) {
        m_errorString.clear();
        return true;
    }
    return false;
}

int IniFile::removeStrayCopies(const QString &path, const QDateTime &startedAt)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo settings(path);
    // The temporary copy a safe save renames over the file is named as the file
    // plus "." and six random letters of both cases; a name in one case only
    // ("PnlCrew.ini.backup") is more likely the user's own copy, so it stays.
    const QRegularExpression copyName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(settings.fileName())
        + QStringLiteral("\\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6}")));
    int removed = 0;
    QDirIterator entries(settings.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo copy = entries.fileInfo();
        if (!copyName.match(copy.fileName()).hasMatch() || !copy.isFile() || copy.isSymLink()
            || copy.lastModified() >= startedAt)
            continue;
        if (QFile::remove(copy.filePath()))
            ++removed;
    }
    return removed;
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
