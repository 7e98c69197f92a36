// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>

namespace {

// A byte string literal with its embedded NULs, without the terminating one.
QByteArray settingsInClosedFolder()
{
    // Holds two sections, a leading comment line and a key after Path, so an in-place rewrite must
    // keep bytes on both sides of the changed line. Its size also sets the file size limit in the
    // full-disk row.
    return QByteArray("; mine\r\n[Browser]\r\nPath=/a/b/c\r\nFile=x\r\n[Other]\r\nk=v\r\n");
}

// For bytes("\0\xFF\r\x80\n") N is 6, so all five bytes are kept. The pointer constructor would
// stop at the first NUL and give an empty array.
template<std::size_t N> QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

} // namespace

// Runs IniFile against real files in a temporary folder. It checks what read finds, the exact
// bytes write leaves, which writes are refused, and how odd paths, a folder closed to new files
// and a full disk are handled.
class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readRules_data();
    void readRules();
    void writeRules_data();
    void writeRules();
    void otherKeysReadTheSameAfterAWrite_data();
    void otherKeysReadTheSameAfterAWrite();
    void freshFileHoldsTheFourSettingsInOrder();
    void refusedWritesLeaveTheFile_data();
    void refusedWritesLeaveTheFile();
    void unreadablePaths();
    void failedWriteCreatesNothing();
    void folderClosedToNewFiles_data();
    void folderClosedToNewFiles();
    void fileExists_data();
    void fileExists();

private:
    QString pathOf(const QString &name) const { return m_dir.filePath(name); }
    void put(const QString &path, const QByteArray &content);
    QByteArray contentOf(const QString &path);

    // One folder is shared by every test function, and the same file names are reused from row to
    // row, so each row overwrites or removes its file first.
    QTemporaryDir m_dir;
};

void TestIniFile::put(const QString &path, const QByteArray &content)
{
    // Truncated on open, so a shorter content fully replaces a longer one left by an earlier row.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray TestIniFile::contentOf(const QString &path)
{
    QFile file(path);
    // The marker text keeps a missing file from comparing equal to an expected empty content.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

using Status = IniFile::ReadStatus;

void TestIniFile::readRules_data()
{
    // Each row puts content as the whole file, then reads one key and expects its status and
    // value.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("value");

    const QByteArray browser("[Browser]\r\nFile=/usr/bin/web\r\nPath=/srv/www\r\n");
    QTest::newRow("exact names") << browser << "Browser"
                                 << "Path" << Status::Found << "/srv/www";
    QTest::newRow("section any case") << browser << "bROWSER"
                                      << "File" << Status::Found << "/usr/bin/web";
    QTest::newRow("key any case") << browser << "Browser"
                                  << "PATH" << Status::Found << "/srv/www";
    QTest::newRow("LF line ends") << QByteArray("[Browser]\nFile=a\nPath=b\n") << "Browser"
                                  << "Path" << Status::Found << "b";
    QTest::newRow("no line end at the end") << QByteArray("[Browser]\r\nPath=b") << "Browser"
                                            << "Path" << Status::Found << "b";
    // Blanks and tabs around the brackets, the section name, the key and the value are all
    // trimmed, but the blank inside "/a b" stays.
    QTest::newRow("blanks around everything")
        << QByteArray(" \t[ Browser ]\t\r\n  Path \t= \t/a b \t\r\n") << "Browser"
        << "Path" << Status::Found << "/a b";
    QTest::newRow("first equals sign only") << QByteArray("[S]\r\nK==a=b\r\n") << "S"
                                            << "K" << Status::Found << "=a=b";
    // One matching pair of quotes around the trimmed value is removed, and the blanks inside the
    // quotes stay.
    QTest::newRow("double quotes dropped") << QByteArray("[S]\r\nK= \"a b\" \r\n") << "S"
                                           << "K" << Status::Found << "a b";
    QTest::newRow("single quotes dropped") << QByteArray("[S]\r\nK='a'\r\n") << "S"
                                           << "K" << Status::Found << "a";
    // Only the outer pair goes: ""a"" reads as "a" with its quotes.
    QTest::newRow("only one pair dropped") << QByteArray("[S]\r\nK=\"\"a\"\"\r\n") << "S"
                                           << "K" << Status::Found << "\"a\"";
    QTest::newRow("unmatched quotes kept") << QByteArray("[S]\r\nK=\"a'\r\n") << "S"
                                           << "K" << Status::Found << "\"a'";
    QTest::newRow("lone quote kept") << QByteArray("[S]\r\nK=\"\r\n") << "S"
                                     << "K" << Status::Found << "\"";
    QTest::newRow("empty value") << QByteArray("[S]\r\nK=\r\n") << "S"
                                 << "K" << Status::Found << "";
    // Values are cut to 249 characters: 300 'x' read back as 249.
    QTest::newRow("300 characters read as 249")
        << QByteArray("[S]\r\nK=" + QByteArray(300, 'x') + "\r\n") << "S"
        << "K" << Status::Found << QString(249, u'x');
    // Here 248 'x' are followed by a four-byte UTF-8 character, which QString holds as a surrogate
    // pair. Keeping it would give 250 units, past 249, and taking one unit would split the pair,
    // so the whole pair is dropped and 248 remain.
    QTest::newRow("cut never splits a character pair")
        << QByteArray("[S]\r\nK=" + QByteArray(248, 'x') + "\xF0\x9F\x98\x80" + "\r\n") << "S"
        << "K" << Status::Found << QString(248, u'x');
    QTest::newRow("UTF-8 value") << QByteArray("[S]\r\nK=/home/j\xC3\xB6rg\r\n") << "S"
                                 << "K" << Status::Found << QStringLiteral("/home/j\u00F6rg");
    QTest::newRow("byte order mark before the header")
        << QByteArray("\xEF\xBB\xBF[S]\r\nK=v\r\n") << "S"
        << "K" << Status::Found << "v";
    // U+FEFF is a byte order mark only as the file's first bytes.
    QTest::newRow("value starts with U+FEFF")
        << QByteArray("\xEF\xBB\xBF[S]\r\nK=\xEF\xBB\xBFv\r\n") << "S"
        << "K" << Status::Found << QStringLiteral("\uFEFFv");
    // Past the file's first bytes, U+FEFF belongs to the section name and the key, so it must be
    // asked for to match.
    QTest::newRow("names start with U+FEFF")
        << QByteArray("[\xEF\xBB\xBFS]\r\n\xEF\xBB\xBFK=v\r\n") << QStringLiteral("\uFEFFS")
        << QStringLiteral("\uFEFFK") << Status::Found << "v";
    QTest::newRow("first of two keys") << QByteArray("[S]\r\nK=1\r\nk=2\r\n") << "S"
                                       << "K" << Status::Found << "1";
    // [S] and [s] are one section in any case, and only the first such section is searched, so K
    // in the later [s] is never found.
    QTest::newRow("first of two sections")
        << QByteArray("[S]\r\nA=1\r\n[T]\r\nK=t\r\n[s]\r\nK=2\r\n") << "S"
        << "K" << Status::Missing << "";
    // A section's keys end at the next header, so Path under [Other] is not Path of [Browser].
    QTest::newRow("key of the next section")
        << QByteArray("[Browser]\r\nFile=a\r\n[Other]\r\nPath=b\r\n") << "Browser"
        << "Path" << Status::Missing << "";
    QTest::newRow("key before any section") << QByteArray("Path=b\r\n[Browser]\r\n") << "Browser"
                                            << "Path" << Status::Missing << "";
    QTest::newRow("commented-out key") << QByteArray("[Browser]\r\n;Path=b\r\n") << "Browser"
                                       << "Path" << Status::Missing << "";
    QTest::newRow("missing section") << browser << "Debug"
                                     << "Trap Errors" << Status::Missing << "";
    QTest::newRow("empty file") << QByteArray() << "S"
                                << "K" << Status::Missing << "";
    // 7919 is odd, so every 256 consecutive values of i give each byte value once. The 4096 bytes
    // hold every byte 16 times, NULs and line ends included, and must never yield a key.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919 + 13) % 256));
    QTest::newRow("binary garbage") << garbage << "S"
                                    << "K" << Status::Missing << "";
    // The first header is "S" plus a NUL and the first key has a stray byte before K, so neither
    // matches. The file is not UTF-8, so the later K's byte 0xFF is read as Windows-1252, giving
    // U+00FF.
    QTest::newRow("garbage around a key")
        << bytes("\0\xFF[S\0]\r\n\xC3K=\xFE\xFF\r\n[S]\r\nK=\xFF\r\n") << "S"
        << "K" << Status::Found << QStringLiteral("\u00FF");
    // Not UTF-8, so written in the Windows code page: names and values alike.
    QTest::newRow("Windows-1252 value")
        << QByteArray("[Browser]\r\nPath=C:\\Caf\xE9\\\x80\r\n") << "Browser"
        << "Path" << Status::Found << QStringLiteral("C:\\Caf\u00E9\\\u20AC");
    // Windows-1252 names match in any case beyond ASCII too: GÉNÉRAL matches général, and Clé
    // matches CLÉ.
    QTest::newRow("Windows-1252 names")
        << QByteArray("[G\xC9N\xC9RAL]\r\nCl\xE9=v\r\n") << QStringLiteral("g\u00E9n\u00E9ral")
        << QStringLiteral("CL\u00C9") << Status::Found << "v";
}

void TestIniFile::readRules()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(Status, status);
    QFETCH(QString, value);

    const QString path = pathOf(QStringLiteral("read.ini"));
    put(path, content);
    // A fresh IniFile is made for each row, so nothing read in an earlier row carries over.
    const IniFile::ReadResult read = IniFile(path).read(section, key);
    QCOMPARE(read.status, status);
    QCOMPARE(read.value, value);
}

void TestIniFile::writeRules_data()
{
    // exists says whether before is put on disk at all, and after is the exact file expected once
    // section/key is set to value.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // A new file gets CRLF line ends, with the section header before the key.
    QTest::newRow("file created") << false << QByteArray() << "Browser"
                                  << "Path"
                                  << "/srv" << QByteArray("[Browser]\r\nPath=/srv\r\n");
    QTest::newRow("empty file") << true << QByteArray() << "Browser"
                                << "Path"
                                << "/srv" << QByteArray("[Browser]\r\nPath=/srv\r\n");
    QTest::newRow("empty value keeps the key")
        << true << QByteArray("[Browser]\r\nPath=/srv\r\n") << "Browser"
        << "Path"
        << "" << QByteArray("[Browser]\r\nPath=\r\n");
    // Only the matched line changes: it is rebuilt as key=value, which drops its trailing tab, and
    // keeps its own LF end. Comments, blank lines and other sections stay byte for byte.
    QTest::newRow("replaced in place, the rest untouched")
        << true
        << QByteArray("; kept  as is\n[A]\nx = 1\n\n[Browser]\nFile=/old\t\nPath=p\n[Z]\nk=v")
        << "Browser"
        << "File"
        << "/new"
        << QByteArray("; kept  as is\n[A]\nx = 1\n\n[Browser]\nFile=/new\nPath=p\n[Z]\nk=v");
    // The header keeps the file's spelling, but the rebuilt line takes the key as given and loses
    // the blanks around the equals sign.
    QTest::newRow("names matched in any case")
        << true << QByteArray("[browser]\r\n  PATH = a\r\n") << "Browser"
        << "Path"
        << "b" << QByteArray("[browser]\r\nPath=b\r\n");
    // A missing key goes right after the section's last key line, ahead of the blank and comment
    // lines before the next header.
    QTest::newRow("missing key after the section's last key")
        << true << QByteArray("[Browser]\r\nFile=a\r\n\r\n; tail\r\n[Next]\r\nPath=n\r\n")
        << "Browser"
        << "Path"
        << "b" << QByteArray("[Browser]\r\nFile=a\r\nPath=b\r\n\r\n; tail\r\n[Next]\r\nPath=n\r\n");
    // A section without keys gets the new key right after its header.
    QTest::newRow("missing key in a section without keys")
        << true << QByteArray("[Browser]\r\n[X]\r\n") << "Browser"
        << "Path"
        << "b" << QByteArray("[Browser]\r\nPath=b\r\n[X]\r\n");
    // When the section's last line is the file's last and has no line end, that line gets CRLF and
    // the new line is left without one, so the file still ends as it did.
    QTest::newRow("missing key, file ends without line end")
        << true << QByteArray("[Browser]\r\nFile=a") << "Browser"
        << "Path"
        << "b" << QByteArray("[Browser]\r\nFile=a\r\nPath=b");
    // A missing section is appended with CRLF line ends, even in a file whose own lines end in LF.
    QTest::newRow("missing section at the end")
        << true << QByteArray("[A]\nx=1\n") << "Browser"
        << "Path"
        << "b" << QByteArray("[A]\nx=1\n[Browser]\r\nPath=b\r\n");
    // Here the last line gets a CRLF first, so the new header starts a line of its own.
    QTest::newRow("missing section, file ends without line end")
        << true << QByteArray("[A]\r\nx=1") << "Browser"
        << "Path"
        << "b" << QByteArray("[A]\r\nx=1\r\n[Browser]\r\nPath=b\r\n");
    QTest::newRow("UTF-8 value") << false << QByteArray() << "Browser"
                                 << "Path" << QStringLiteral("/home/j\u00F6rg")
                                 << QByteArray("[Browser]\r\nPath=/home/j\xC3\xB6rg\r\n");
    // Bytes that are neither UTF-8 nor lines are kept as they were. The file already ends in a
    // line feed, so the new section follows it directly.
    QTest::newRow("garbage kept byte for byte") << true << bytes("\0\xFF\r\x80\n") << "S"
                                                << "K"
                                                << "v" << bytes("\0\xFF\r\x80\n[S]\r\nK=v\r\n");
    // A file that is not UTF-8 stays Windows-1252 when the new value fits that code page: É, é and
    // € are each written as a single byte.
    QTest::newRow("Windows-1252 file keeps its code page")
        << true << QByteArray("[Browser]\r\nPath=C:\\Caf\xE9\r\nFile=x\r\n") << "Browser"
        << "File" << QStringLiteral("/opt/\u00C9t\u00E9 \u20AC")
        << QByteArray("[Browser]\r\nPath=C:\\Caf\xE9\r\nFile=/opt/\xC9t\xE9 \x80\r\n");
    QTest::newRow("value starts with U+FEFF")
        << false << QByteArray() << "Browser"
        << "File" << QStringLiteral("\uFEFF/usr/bin/web")
        << QByteArray("[Browser]\r\nFile=\xEF\xBB\xBF/usr/bin/web\r\n");
    // A file holding only a byte order mark keeps it in front, with the new section right after
    // it.
    QTest::newRow("byte order mark kept, nothing between it and a new section")
        << true << QByteArray("\xEF\xBB\xBF") << "S"
        << "K"
        << "v" << QByteArray("\xEF\xBB\xBF[S]\r\nK=v\r\n");
    // U+0151 has no Windows-1252 byte, so the whole file is rewritten as UTF-8 with a byte order
    // mark. The old single byte for é becomes its two UTF-8 bytes.
    QTest::newRow("Windows-1252 file moves to marked UTF-8 for a character it cannot hold")
        << true << QByteArray("[Browser]\r\nPath=C:\\Caf\xE9\r\n") << "Browser"
        << "File" << QStringLiteral("/home/\u0151")
        << QByteArray("\xEF\xBB\xBF[Browser]\r\nPath=C:\\Caf\xC3\xA9\r\nFile=/home/\xC5\x91\r\n");
    // Without its one stray byte the file would read as UTF-8: "\xC3\xA9" as
    // one character, "\xEF\xBB\xBF" as U+FEFF.
    QTest::newRow("Windows-1252 file whose stray bytes were all on the replaced line")
        << true
        << QByteArray("[Debug]\r\nTrap Errors=y\xEF\xBB\xBF\r\n[Browser]\r\nPath=C:\\Caf\xE9\r\n"
                      "File=\xC3\xA9\r\n")
        << "Browser"
        << "Path"
        << "/srv"
        << QByteArray(
               "\xEF\xBB\xBF[Debug]\r\nTrap Errors=y\xC3\xAF\xC2\xBB\xC2\xBF\r\n[Browser]\r\n"
               "Path=/srv\r\nFile=\xC3\x83\xC2\xA9\r\n");
    // Written as Windows-1252, U+00C3 U+00A9 would be the bytes C3 A9, which a reader takes as one
    // UTF-8 é. The file is moved to marked UTF-8 instead, so the value reads back as written.
    QTest::newRow("Windows-1252 value that would read as UTF-8")
        << true << QByteArray("[Browser]\r\nPath=\xE9\r\n") << "Browser"
        << "Path" << QStringLiteral("\u00C3\u00A9")
        << QByteArray("\xEF\xBB\xBF[Browser]\r\nPath=\xC3\x83\xC2\xA9\r\n");
    // Once the new value replaces the only non-ASCII byte, the file is plain ASCII and gets no
    // byte order mark.
    QTest::newRow("Windows-1252 file that becomes plain ASCII stays as it is")
        << true << QByteArray("[Browser]\r\nPath=\xE9\r\n") << "Browser"
        << "Path"
        << "/srv" << QByteArray("[Browser]\r\nPath=/srv\r\n");
}

void TestIniFile::writeRules()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QString path = pathOf(QStringLiteral("write.ini"));
    // Removed first, so rows with exists false really start without a file.
    QFile::remove(path);
    if (exists)
        put(path, before);
    IniFile ini(path);
    // On failure, errorString is printed to show why the write was refused.
    QVERIFY2(ini.write(section, key, value), qPrintable(ini.errorString()));
    QCOMPARE(contentOf(path), after);
    // What was written reads back.
    QCOMPARE(ini.read(section, key).value, value);
}

void TestIniFile::otherKeysReadTheSameAfterAWrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("otherSection");
    QTest::addColumn<QString>("otherKey");

    // Trap Errors' value ends in bytes that look like a byte order mark, and File's value in bytes
    // that look like a UTF-8 character. Path's é makes the whole file invalid UTF-8, and replacing
    // Path removes that one byte.
    const QByteArray windows1252("[Debug]\r\nTrap Errors=y\xEF\xBB\xBF\r\n[Browser]\r\n"
                                 "Path=C:\\Caf\xE9\r\nFile=\xC3\xA9\r\n");
    QTest::newRow("bytes that look like a UTF-8 character") << windows1252 << "Path"
                                                            << "/srv"
                                                            << "Browser"
                                                            << "File";
    QTest::newRow("bytes that look like a byte order mark") << windows1252 << "Path"
                                                            << "/srv"
                                                            << "Debug"
                                                            << "Trap Errors";
    QTest::newRow("file moved to UTF-8 for a character")
        << windows1252 << "Path" << QStringLiteral("/home/\u0151") << "Browser"
        << "File";
    QTest::newRow("value with Windows-1252 bytes that look like UTF-8")
        << windows1252 << "Path" << QStringLiteral("\u00C3\u00A9") << "Debug"
        << "Trap Errors";
}

// What the other keys of a file read must not depend on a write elsewhere.
void TestIniFile::otherKeysReadTheSameAfterAWrite()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, otherSection);
    QFETCH(QString, otherKey);

    const QString path = pathOf(QStringLiteral("other.ini"));
    put(path, before);
    IniFile ini(path);
    // The other key is read before the write and must be Found, so the final compare is not
    // between two empty values.
    const IniFile::ReadResult old = ini.read(otherSection, otherKey);
    QCOMPARE(old.status, Status::Found);
    QVERIFY(ini.write(QStringLiteral("Browser"), key, value));
    // The other key must read the same after the write, even when the write moves the file to
    // UTF-8.
    QCOMPARE(ini.read(otherSection, otherKey).value, old.value);
    QCOMPARE(ini.read(QStringLiteral("Browser"), key).value, value);
}

// Four writes go into a file that did not exist. Sections are appended in the order first written,
// Path and File share [Browser], and an empty value still writes "File=".
void TestIniFile::freshFileHoldsTheFourSettingsInOrder()
{
    const QString path = pathOf(QStringLiteral("fresh.ini"));
    IniFile ini(path);
    QVERIFY(ini.write(QStringLiteral("SplashScreen"), QStringLiteral("Animations"),
                      QStringLiteral("0")));
    QVERIFY(
        ini.write(QStringLiteral("Characters"), QStringLiteral("Visibility"), QStringLiteral("0")));
    QVERIFY(ini.write(QStringLiteral("Browser"), QStringLiteral("Path"), QStringLiteral("/srv")));
    QVERIFY(ini.write(QStringLiteral("Browser"), QStringLiteral("File"), QString()));
    const QByteArray expected("[SplashScreen]\r\nAnimations=0\r\n"
                              "[Characters]\r\nVisibility=0\r\n"
                              "[Browser]\r\nPath=/srv\r\nFile=\r\n");
    QCOMPARE(contentOf(path), expected);
    // A second confirmation with the same values changes nothing.
    QVERIFY(ini.write(QStringLiteral("Browser"), QStringLiteral("Path"), QStringLiteral("/srv")));
    // Writing the same value again leaves the bytes unchanged.
    QCOMPARE(contentOf(path), expected);
}

void TestIniFile::refusedWritesLeaveTheFile_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // Each of these would add or mislabel a line when written.
    QTest::newRow("line feed in value") << "Browser"
                                        << "Path"
                                        << "a\n[Debug]\nTrap Errors=yes";
    QTest::newRow("carriage return in value") << "Browser"
                                              << "Path"
                                              << "a\rb";
    QTest::newRow("equals sign in key") << "Browser"
                                        << "Pa=th"
                                        << "a";
    QTest::newRow("empty key") << "Browser"
                               << ""
                               << "a";
    QTest::newRow("bracket in section") << "Bro]wser"
                                        << "Path"
                                        << "a";
    QTest::newRow("empty section") << ""
                                   << "Path"
                                   << "a";
    // These could never be found or read back as written.
    QTest::newRow("half a surrogate pair in value") << "Browser"
                                                    << "Path" << QString(QChar(0xD800));
    // The reader trims blanks around keys, so "Path " would be read back as "Path", a different
    // key.
    QTest::newRow("blank after key") << "Browser"
                                     << "Path "
                                     << "a";
    QTest::newRow("tab before section") << "\tBrowser"
                                        << "Path"
                                        << "a";
}

void TestIniFile::refusedWritesLeaveTheFile()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QString path = pathOf(QStringLiteral("refused.ini"));
    const QByteArray before("[Browser]\r\nPath=old\r\n");
    put(path, before);
    IniFile ini(path);
    // Each refusal must return false, give a reason in errorString, and leave the file's bytes as
    // they were.
    QVERIFY(!ini.write(section, key, value));
    QVERIFY(!ini.errorString().isEmpty());
    QCOMPARE(contentOf(path), before);
}

void TestIniFile::unreadablePaths()
{
    const QString missing = pathOf(QStringLiteral("missing.ini"));
    // A missing file and an empty path both read as Missing, the same as an absent key, not as
    // Failed.
    QCOMPARE(IniFile(missing).read(QStringLiteral("S"), QStringLiteral("K")).status,
             Status::Missing);
    QCOMPARE(IniFile(QString()).read(QStringLiteral("S"), QStringLiteral("K")).status,
             Status::Missing);

    const QString folder = pathOf(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkpath(folder));
    const IniFile::ReadResult fromFolder
        = IniFile(folder).read(QStringLiteral("S"), QStringLiteral("K"));
    // A folder where a file is expected reads as Failed with a reason, unlike a missing file.
    QCOMPARE(fromFolder.status, Status::Failed);
    QVERIFY(!fromFolder.errorString.isEmpty());
    IniFile folderIni(folder);
    QVERIFY(!folderIni.write(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
    // The refused write must not have replaced or removed the folder.
    QVERIFY(QFileInfo(folder).isDir());

    // A pipe would block a reader that opened it.
    const QString pipe = pathOf(QStringLiteral("pipe.ini"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Read reports the pipe as Failed, and write refuses it as well.
    QCOMPARE(IniFile(pipe).read(QStringLiteral("S"), QStringLiteral("K")).status, Status::Failed);
    IniFile pipeIni(pipe);
    QVERIFY(!pipeIni.write(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
}

void TestIniFile::failedWriteCreatesNothing()
{
    const QString path = pathOf(QStringLiteral("no/such/folder/PnlCrew.ini"));
    IniFile ini(path);
    // The write fails because the folders are missing, and it must not create them.
    QVERIFY(!ini.write(QStringLiteral("Browser"), QStringLiteral("Path"), QStringLiteral("/srv")));
    QVERIFY(!ini.errorString().isEmpty());
    // "no", the first missing folder, must not exist afterwards.
    QVERIFY(!QFileInfo::exists(pathOf(QStringLiteral("no"))));
}

void TestIniFile::folderClosedToNewFiles_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QByteArray>("after");

    const QByteArray before = settingsInClosedFolder();
    // A longer and a shorter value, so the file has to grow and to shrink in place.
    QTest::newRow("longer") << "/a/b/c/d/e/f" << false
                            << QByteArray("; mine\r\n[Browser]\r\nPath=/a/b/c/d/e/f\r\nFile=x\r\n"
                                          "[Other]\r\nk=v\r\n");
    QTest::newRow("shorter") << "/" << false
                             << QByteArray("; mine\r\n[Browser]\r\nPath=/\r\nFile=x\r\n"
                                           "[Other]\r\nk=v\r\n");
    // With the size limit at the file's current size, the longer content cannot be written, and
    // the file must keep its old bytes.
    QTest::newRow("longer on a full disk") << "/a/b/c/d/e/f" << true << before;
}

// A program folder that takes no new file, holding a settings file the user
// may write: the write cannot go through a temporary file beside it.
void TestIniFile::folderClosedToNewFiles()
{
    QFETCH(QString, value);
    QFETCH(bool, diskFull);
    QFETCH(QByteArray, after);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("PnlCrew.ini"));
    put(path, settingsInClosedFolder());
    const QByteArray dir = QFile::encodeName(folder.path());
    const QByteArray file = QFile::encodeName(path);
    // The superuser writes anywhere, so the write runs as an ordinary user who
    // owns the file but not the folder.
    const bool root = ::geteuid() == 0;
    // A fixed non-zero user id, which the file is handed to when the test runs as root.
    const uid_t user = 65534;
    // 0555 takes write permission off the folder for everyone, so no entry can be created in it,
    // while the file keeps its own mode.
    QCOMPARE(::chmod(dir.constData(), 0555), 0);
    if (root)
        QCOMPARE(::chown(file.constData(), user, user), 0);
    // A full disk, as the file size limit (which holds for everyone).
    rlimit unlimited {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // With SIGXFSZ ignored, writing past RLIMIT_FSIZE fails with EFBIG instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = unlimited;
    if (diskFull)
        full.rlim_cur = rlim_t(settingsInClosedFolder().size());
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    if (root)
        QCOMPARE(::seteuid(user), 0);

    IniFile ini(path);
    const bool written = ini.write(QStringLiteral("Browser"), QStringLiteral("Path"), value);
    const QString error = ini.errorString();

    // Everything is restored before the checks below, since a failing QCOMPARE returns at once.
    // seteuid(0) comes first so chmod runs as the folder's owner, and mode 0700 lets QTemporaryDir
    // remove the folder afterwards.
    if (root)
        QCOMPARE(::seteuid(0), 0);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(::chmod(dir.constData(), 0700), 0);
    // Success and an empty errorString must go together: true with no message without the limit,
    // false with a message under it.
    QCOMPARE(written, !diskFull);
    QCOMPARE(error.isEmpty(), !diskFull);
    QCOMPARE(contentOf(path), after);
    // Hidden files are listed too: only the settings file may remain, with no other file left
    // beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("PnlCrew.ini")});
}

// Only a regular file, empty or not, or a link to one counts as existing. A folder, a pipe, a
// dangling link and the empty path do not.
void TestIniFile::fileExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");

    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("regular file") << "file.txt" << true;
    QTest::newRow("empty regular file") << "empty.txt" << true;
    QTest::newRow("missing file") << "missing.txt" << false;
    QTest::newRow("folder") << "folder" << false;
    // A trailing slash still names the folder, which does not count.
    QTest::newRow("folder with trailing slash") << "folder/" << false;
    QTest::newRow("pipe") << "fifo" << false;
    QTest::newRow("link to a file") << "link" << true;
    QTest::newRow("dangling link") << "dangling" << false;
}

void TestIniFile::fileExists()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);

    // Each row gets a fresh folder holding one entry of each kind.
    QTemporaryDir dir;
    put(dir.filePath(QStringLiteral("file.txt")), "x");
    put(dir.filePath(QStringLiteral("empty.txt")), QByteArray());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600),
             0);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("file.txt")),
                        dir.filePath(QStringLiteral("link"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.txt")),
                        dir.filePath(QStringLiteral("dangling"))));

    // The empty path must not turn into the folder itself.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    // FileExists is static and takes the path as given, with no IniFile object.
    QCOMPARE(IniFile::FileExists(path), expected);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
