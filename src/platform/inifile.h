// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// Reads and writes single values of a classic INI settings file, with the rules
// hand-edited settings files of this program have always followed: section and
// key names match without regard to case, a value is the text after the first
// "=" without surrounding blanks and without one pair of matching quotes, and at
// most MaxValueLength characters of it are read back. Writing replaces the key's
// line in place or appends the key to its section (or the section to the file)
// and leaves every other byte of the file as it was. New lines end in CR LF,
// existing LF-only lines are read as well.
//
// Text is UTF-8, except in a file that is not valid UTF-8: such a file was
// written in the Windows code page (carried over, or edited by hand there), so it
// is read as Windows-1252 and written back in it. When it cannot stay so (a new
// character has no byte there, or the file would no longer tell itself apart
// from UTF-8), the whole file becomes UTF-8 with a byte order mark, every
// character kept. Only the file's first bytes are taken as a byte order mark; a
// value keeps a U+FEFF it starts with.
class IniFile
{
public:
    // The longest value read back; longer values are cut.
    static constexpr qsizetype MaxValueLength = 249;
    // Anything larger is not a settings file; refusing it keeps a stray path
    // from pulling a huge file into memory.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    enum class ReadStatus {
        Found, // the key is there; value holds it ("" for "Key=")
        Missing, // no file, no such section or no such key
        Failed, // the file is there but could not be read; errorString says why
    };

    struct ReadResult
    {
        ReadStatus status = ReadStatus::Missing;
        QString value;
        QString errorString;
    };

    enum class Encoding { Utf8, Windows1252 };

    explicit IniFile(const QString &path);

    QString path() const { return m_path; }

    ReadResult read(const QString &section, const QString &key) const;
    // Sets the key to the value (an empty value keeps the key as "Key="),
    // creating the file and section as needed. Goes through a temporary file, so
    // a failed write leaves the old file; where the folder takes no new file the
    // file is rewritten in place, again never losing its content. Names or
    // values that would break the file's line structure are refused.
    bool write(const QString &section, const QString &key, const QString &value);
    // Why the last write failed.
    QString errorString() const { return m_errorString; }

    // Removes the copies a write leaves beside the file at path when the
    // program is killed before the copy replaces the file: regular files named
    // as the file plus "." and six letters of both cases, last changed before
    // startedAt (a copy another running instance is writing now is newer).
    // Returns how many.
    static int removeStrayCopies(const QString &path, const QDateTime &startedAt);

    // True only for an existing regular file that can be opened for reading.
    // An empty path is false without touching the disk.
    static bool FileExists(const QString &path);

    // UTF-8 for a file that is valid UTF-8 (or starts with its byte order mark),
    // Windows-1252 for any other.
    static Encoding encodingOf(const QByteArray &content);

    // The rules on file contents, without any file.
    static ReadResult lookup(const QByteArray &content, const QString &section, const QString &key);
    // The content with the key set; nothing when the names or the value cannot
    // be written (see write()).
    static std::optional<QByteArray> withValue(const QByteArray &content, const QString &section,
                                               const QString &key, const QString &value);

private:
    QString m_path;
    QString m_errorString;
};
