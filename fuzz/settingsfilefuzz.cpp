// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfilefuzz.h"

#include "layoutfile/ansicodec.h"
#include "platform/inifile.h"

#include <QList>
#include <QStringDecoder>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Prints which check broke to stderr, then aborts so that the fuzzer records the input as a crash.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "settings file fuzz: %s\n", what);
        std::abort();
    }
}

// Every character of the field, a leading U+FEFF included.
QString textOf(QByteArrayView bytes)
{
    // Stateless decodes each field on its own, and ConvertInitialBom keeps a leading BOM as a
    // character instead of dropping it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// What reading gives for a value written as is: no blanks around it, one
// pair of matching quotes dropped, at most MaxValueLength characters without
// half a surrogate pair.
QString asRead(QString value)
{
    // Only spaces and tabs are trimmed, not other whitespace.
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && isBlank(value.at(from)))
        ++from;
    while (to > from && isBlank(value.at(to - 1)))
        --to;
    value = value.sliced(from, to - from);
    // One matching pair is removed: "abc" gives abc and 'x' gives x, while "abc' or a lone quote
    // stays as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    // When the cut would leave a high surrogate as the last kept character, one character fewer is
    // kept, so the result never ends in half a pair.
    if (value.size() > IniFile::MaxValueLength) {
        qsizetype keep = IniFile::MaxValueLength;
        if (value.at(keep - 1).isHighSurrogate())
            --keep;
        value.truncate(keep);
    }
    return value;
}

// The section and key names the file seems to hold, found with a plain reading
// of its lines; the reader itself decides what they hold.
QList<std::pair<QString, QString>> namesIn(const QByteArray &content)
{
    // Names are decoded in whichever encoding IniFile detects for the whole content, so they
    // compare equal to what the reader sees.
    const bool windows1252 = IniFile::encodingOf(content) == IniFile::Encoding::Windows1252;
    const auto decode = [&](const QByteArray &bytes) {
        return windows1252 ? AnsiCodec::decode(bytes) : textOf(bytes);
    };
    QList<std::pair<QString, QString>> names;
    QString section;
    // The three-byte UTF-8 BOM is dropped so that it does not stick to the first name.
    const QByteArray body = content.startsWith("\xEF\xBB\xBF") ? content.sliced(3) : content;
    // trimmed also removes a trailing carriage return, so files with Windows line ends split the
    // same way.
    for (const QByteArray &raw : body.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            // The section is the text between '[' and the first ']', or the rest of the line when
            // there is no ']'.
            section = decode(line.mid(1, close < 0 ? -1 : close - 1).trimmed());
        } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
            names.append({section, decode(line.first(equals).trimmed())});
        }
        // At most 64 names are kept, which bounds the pairs of lookups made for one input.
        if (names.size() >= 64)
            break;
    }
    return names;
}

bool sameResult(const IniFile::ReadResult &a, const IniFile::ReadResult &b)
{
    // Only status and value are compared.
    return a.status == b.status && a.value == b.value;
}

} // namespace

int fuzzSettingsFile(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     static_cast<qsizetype>(size));
    // The input must be three NUL-terminated fields (section, key and value) followed by the file
    // content; with fewer than three NULs it is skipped.
    QList<QByteArray> fields;
    qsizetype start = 0;
    while (fields.size() < 3) {
        const qsizetype end = input.indexOf('\0', start);
        if (end < 0)
            return 0;
        // Each field leaves out its NUL, and the next field starts just past it.
        fields.append(input.sliced(start, end - start));
        start = end + 1;
    }
    const QString section = textOf(fields.at(0));
    const QString key = textOf(fields.at(1));
    const QString value = textOf(fields.at(2));
    // Everything after the third NUL is the file before the write.
    const QByteArray before = input.sliced(start);
    // The copy owns its bytes, so nothing later reads the fuzzer's buffer.
    const QByteArray content(before.constData(), before.size());

    // A refused write returns nullopt, which is allowed and ends the run.
    const std::optional<QByteArray> after = IniFile::withValue(content, section, key, value);
    if (!after)
        return 0;

    // The written key must now be found, with exactly the value that reading would make of the raw
    // text.
    const IniFile::ReadResult written = IniFile::lookup(*after, section, key);
    require(written.status == IniFile::ReadStatus::Found, "the written key is not found");
    require(written.value == asRead(value), "the written value reads back differently");

    for (const auto &[otherSection, otherKey] : namesIn(content)) {
        // The written key itself is skipped, compared without case, since its value is meant to
        // change.
        if (otherSection.compare(section, Qt::CaseInsensitive) == 0
            && otherKey.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        require(sameResult(IniFile::lookup(content, otherSection, otherKey),
                           IniFile::lookup(*after, otherSection, otherKey)),
                "another key reads differently after the write");
    }

    // Writing the same value a second time must leave the bytes unchanged.
    const std::optional<QByteArray> again = IniFile::withValue(*after, section, key, value);
    require(again && *again == *after, "writing the same value again changed the file");
    return 0;
}
