// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/framesetwriter.h"
#include "html/sourceaddress.h"

#include <QRegularExpression>
#include <QTest>

class TestSourceAddress : public QObject
{
    Q_OBJECT

private slots:
    void fromChosenFile_data();
    void fromChosenFile();
    void compileShortensChosenFile_data();
    void compileShortensChosenFile();
    void browseStartFolder();
    void fileFilterMatches_data();
    void fileFilterMatches();
};

void TestSourceAddress::fromChosenFile_data()
{
    QTest::addColumn<QString>("fullPath");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");

    QTest::newRow("drive root") << "D:\\A.HTM"
                                << "A.HTM"
                                << "File:///D|/A.HTM";
    QTest::newRow("windows folders") << "C:\\WEB\\PAGES\\index.htm"
                                     << "index.htm"
                                     << "File:///C|/WEB/PAGES/index.htm";
    // Forward slashes already in a Windows path give the same form.
    QTest::newRow("windows path with forward slashes") << "C:/web/a.htm"
                                                       << "a.htm"
                                                       << "File:///C|/web/a.htm";
    // A share path keeps both of its leading separators, so the address has five slashes after
    // "File:".
    QTest::newRow("network share") << "\\\\srv\\share\\a.htm"
                                   << "a.htm"
                                   << "File://///srv/share/a.htm";
    // A path that already starts with '/' is not given a second leading slash. Its ':' and '\'
    // characters are left as they are.
    QTest::newRow("native path: leading / not doubled") << "/home/user/web/a.htm"
                                                        << "a.htm"
                                                        << "File:///home/user/web/a.htm";
    QTest::newRow("native root folder") << "/a.htm"
                                        << "a.htm"
                                        << "File:///a.htm";
    QTest::newRow("native folder names keep : and \\") << "/home/u/x:y\\z/a.htm"
                                                       << "a.htm"
                                                       << "File:///home/u/x:y\\z/a.htm";
    // When the path is just the title, there is no folder to address and the bare title is
    // returned. An empty path from a cancelled dialog gives an empty address, and a title longer
    // than the path is returned as is.
    QTest::newRow("no folder part: bare title") << "a.htm"
                                                << "a.htm"
                                                << "a.htm";
    QTest::newRow("cancelled") << ""
                               << ""
                               << "";
    QTest::newRow("title longer than the path") << "a.htm"
                                                << "xa.htm"
                                                << "xa.htm";
}

void TestSourceAddress::fromChosenFile()
{
    QFETCH(QString, fullPath);
    QFETCH(QString, title);
    QFETCH(QString, address);
    QCOMPARE(SourceAddress::fromChosenFile(fullPath, title), address);
}

// Paths whose addresses carry a folder, in both the Windows and the native form.
void TestSourceAddress::compileShortensChosenFile_data()
{
    QTest::addColumn<QString>("fullPath");
    QTest::addColumn<QString>("title");
    QTest::newRow("windows") << "C:\\WEB\\PAGES\\index.htm"
                             << "index.htm";
    QTest::newRow("native") << "/home/user/web/index.htm"
                            << "index.htm";
    QTest::newRow("native root") << "/index.htm"
                                 << "index.htm";
}

// What the browse button writes is exactly what the compile step shortens.
void TestSourceAddress::compileShortensChosenFile()
{
    QFETCH(QString, fullPath);
    QFETCH(QString, title);
    // Compile writes only the title, so the page names the file alone. Preview writes the full
    // address unchanged.
    const QString address = SourceAddress::fromChosenFile(fullPath, title);
    QCOMPARE(FramesetWriter::sourceValue(address, FramesetWriter::Variant::Compile), title);
    QCOMPARE(FramesetWriter::sourceValue(address, FramesetWriter::Variant::Preview), address);
}

void TestSourceAddress::browseStartFolder()
{
    // The first folder is used when it is set; an empty one falls back to the second.
    QCOMPARE(
        SourceAddress::browseStartFolder(QStringLiteral("/srv/html"), QStringLiteral("/opt/pc")),
        QStringLiteral("/srv/html"));
    QCOMPARE(SourceAddress::browseStartFolder(QString(), QStringLiteral("/opt/pc")),
             QStringLiteral("/opt/pc"));
}

void TestSourceAddress::fileFilterMatches_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("shown");

    // The HTML entry must match both endings. The all-files entry must also match names that have
    // no dot.
    QTest::newRow("HTML: .htm") << 0 << "index.htm" << true;
    QTest::newRow("HTML: .html") << 0 << "index.html" << true;
    QTest::newRow("HTML: other ending") << 0 << "notes.txt" << false;
    QTest::newRow("all: other ending") << 1 << "notes.txt" << true;
    QTest::newRow("all: no ending") << 1 << "README" << true;
}

// Reads the filter as the file dialog does: entries split at ";;", the patterns
// in the parentheses split at spaces.
void TestSourceAddress::fileFilterMatches()
{
    QFETCH(int, entry);
    QFETCH(QString, fileName);
    QFETCH(bool, shown);
    // The filter must have exactly two entries, HTML first and all files second; the entry numbers
    // 0 and 1 in the table rely on this.
    const QStringList entries = SourceAddress::fileFilter().split(QStringLiteral(";;"));
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries.at(0).startsWith(QStringLiteral("HTML ")));
    QVERIFY(entries.at(1).startsWith(QStringLiteral("All Files")));

    // Captures the text inside the parentheses that end the entry.
    const QRegularExpression inParentheses(QStringLiteral("\\(([^)]*)\\)$"));
    const QRegularExpressionMatch match = inParentheses.match(entries.at(entry));
    QVERIFY(match.hasMatch());
    bool matched = false;
    for (const QString &pattern : match.captured(1).split(u' ', Qt::SkipEmptyParts)) {
        // The converted pattern is anchored at both ends, so "*.htm" alone would not match
        // "index.html".
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern));
        // A name is shown when any one of the patterns matches.
        matched = matched || wildcard.match(fileName).hasMatch();
    }
    QCOMPARE(matched, shown);
}

QTEST_GUILESS_MAIN(TestSourceAddress)
#include "tst_sourceaddress.moc"
