// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texthelpers.h"

#include <QTest>

// Table-driven checks of the TextHelpers string routines, one row per input.
class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void helpers_data();
    void helpers();
    void findLast_data();
    void findLast();
};

// Rows pair a routine name with an input and the expected output. FileNameOf keeps what follows
// the last backslash, so "/usr/bin/web" comes back whole and a path ending in a backslash gives an
// empty name.
void TestTextHelpers::helpers_data()
{
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // The helpers cut at "\" and "/" exactly as they always have, whatever
    // separator this platform uses.
    QTest::newRow("file name of a full path") << "FileNameOf"
                                              << "C:\\WWW\\BROWSE.EXE"
                                              << "BROWSE.EXE";
    QTest::newRow("file name without folder") << "FileNameOf"
                                              << "BROWSE.EXE"
                                              << "BROWSE.EXE";
    QTest::newRow("file name of a folder") << "FileNameOf"
                                           << "C:\\WWW\\"
                                           << "";
    QTest::newRow("file name of nothing") << "FileNameOf"
                                          << ""
                                          << "";
    QTest::newRow("file name ignores slashes") << "FileNameOf"
                                               << "/usr/bin/web"
                                               << "/usr/bin/web";
    // StripExtension keeps what comes before the first dot: "MY.BROWSER.EXE" gives "MY", and
    // ".profile", with its dot first, gives an empty string.
    QTest::newRow("extension stripped") << "StripExtension"
                                        << "BROWSE.EXE"
                                        << "BROWSE";
    QTest::newRow("cut at the first dot") << "StripExtension"
                                          << "MY.BROWSER.EXE"
                                          << "MY";
    QTest::newRow("no extension") << "StripExtension"
                                  << "BROWSE"
                                  << "BROWSE";
    QTest::newRow("leading dot") << "StripExtension"
                                 << ".profile"
                                 << "";
    // LastUrlSegment keeps what follows the last "/", so a URL ending in one gives an empty string
    // and text without one comes back unchanged.
    QTest::newRow("last URL segment") << "LastUrlSegment"
                                      << "File:///C|/pages/a.htm"
                                      << "a.htm";
    QTest::newRow("URL ending in a slash") << "LastUrlSegment"
                                           << "File:///C|/pages/"
                                           << "";
    QTest::newRow("URL without slash") << "LastUrlSegment"
                                       << "a.htm"
                                       << "a.htm";
}

void TestTextHelpers::helpers()
{
    QFETCH(QString, routine);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QString result;
    // Any routine name other than the first two runs LastUrlSegment.
    if (routine == QLatin1String("FileNameOf"))
        result = TextHelpers::FileNameOf(input);
    else if (routine == QLatin1String("StripExtension"))
        result = TextHelpers::StripExtension(input);
    else
        result = TextHelpers::LastUrlSegment(input);
    QCOMPARE(result, expected);
}

// FindLast gives the 1-based position where the last match begins, or 0 when there is none. In
// a\b\c the backslashes sit at 2 and 4, so it gives 4; in "a.htm.htm", ".htm" starts at 2 and 6,
// so it gives 6.
void TestTextHelpers::findLast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("expected");

    QTest::newRow("last of two") << "a\\b\\c"
                                 << "\\" << 4;
    QTest::newRow("absent") << "abc"
                            << "\\" << 0;
    QTest::newRow("at the end") << "abc\\"
                                << "\\" << 4;
    QTest::newRow("at the start") << "\\abc"
                                  << "\\" << 1;
    QTest::newRow("longer pattern") << "a.htm.htm"
                                    << ".htm" << 6;
    // Matching is case-sensitive, and a pattern longer than the text or an empty text gives 0.
    QTest::newRow("case-sensitive") << "a.HTM"
                                    << ".htm" << 0;
    QTest::newRow("pattern longer than text") << "ab"
                                              << "abc" << 0;
    QTest::newRow("empty text") << ""
                                << "\\" << 0;
}

void TestTextHelpers::findLast()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, expected);

    QCOMPARE(TextHelpers::FindLast(text, pattern), expected);
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
