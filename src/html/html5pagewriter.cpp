// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/html5pagewriter.h"

#include "html/textsink.h"
#include "layout/layoutstate.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// Every line the page writes ends in CR LF, the head's lines included.
const QString LineEnd = QStringLiteral("\r\n");

// How many frame numbers a note lists before it only counts the rest.
constexpr int ListedFrames = 5;

// The class names match the head's style rules: "cols" is a flex box in its default row direction,
// so its children sit side by side, while "rows" stacks them with flex-direction column. write()
// gives the inner level the opposite class of the outer one.
QString containerClass(bool columns)
{
    return columns ? QStringLiteral("cols") : QStringLiteral("rows");
}

// Writes one IFRAME; false when its name had to be left out.
bool writeFrame(TextSink &sink, const LayoutState &state, int k, int percent,
                FramesetWriter::Variant variant)
{
    // The frame's percentage goes in as its flex-grow. The head's rules give each item a zero
    // basis, so the grow values alone decide the shares.
    sink << QStringLiteral("<iframe style=\"flex-grow: ") << percent << u'"';
    const QString name = state.FrameNames.value(k);
    const bool named = FramesetWriter::hasName(name);
    // A frame with no name has nothing to lose, so it counts as kept. Only a name that isValidName
    // rejects, such as one starting with "_", makes the result false.
    const bool nameKept = !named || Html5PageWriter::isValidName(name);
    if (named) {
        const QString value = Html5PageWriter::attributeValue(name);
        if (nameKept)
            sink << QStringLiteral(" name=\"") << value << u'"';
        // The title is written for every named frame, so a name dropped from the name attribute is
        // still in the page as its title.
        sink << QStringLiteral(" title=\"") << value << u'"';
    }
    const QString source = state.FrameSources.value(k);
    // The source passes through three steps in this order: the variant's rule, then urlValue, then
    // attribute escaping. An "&" that the URL keeps is therefore written as "&amp;".
    if (FramesetWriter::hasSource(source))
        sink << QStringLiteral(" src=\"")
             << Html5PageWriter::attributeValue(
                    Html5PageWriter::urlValue(FramesetWriter::sourceValue(source, variant)))
             << u'"';
    sink << QStringLiteral("></iframe>") << LineEnd;
    return nameKept;
}

// Lower-casing first lets "A" to "F" count as digits, so "%2f" and "%2F" are both kept as escapes.
bool isHexDigit(QChar c)
{
    const char16_t h = c.toLower().unicode();
    return (h >= u'0' && h <= u'9') || (h >= u'a' && h <= u'f');
}

// Each UTF-8 byte becomes "%" and two upper-case hex digits, padded with a zero: U+00E9 gives
// bytes C3 A9 and so "%C3%A9", and U+0001 gives "%01".
void appendPercentEncoded(QString &url, char32_t code)
{
    const QByteArray bytes = QString::fromUcs4(&code, 1).toUtf8();
    for (const char b : bytes)
        url += u'%'
            + QString::number(static_cast<unsigned char>(b), 16).toUpper().rightJustified(2, u'0');
}

// Code points no URL may hold as they stand: controls, and the noncharacters
// and lone surrogates that HTML forbids in a document.
bool isForbiddenInUrl(char32_t code)
{
    // The test against 0xFFFE catches the last two code points of every plane, such as U+FFFE,
    // U+FFFF and U+1FFFF.
    return code < 0x20 || code == 0x7F || (code >= 0xFDD0 && code <= 0xFDEF)
        || (code & 0xFFFE) == 0xFFFE || (code >= 0xD800 && code <= 0xDFFF);
}

} // namespace

// An empty name fails too, but writeFrame asks this only of names that hasName accepts.
bool Html5PageWriter::isValidName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'_');
}

// FramesetWriter::attributeValue changes only the double quote. This one also escapes "&", "<" and
// ">", so text such as "&amp;" is shown as typed rather than read as an entity.
QString Html5PageWriter::attributeValue(const QString &text)
{
    QString value;
    value.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            value += QStringLiteral("&amp;");
            break;
        case u'"':
            value += QStringLiteral("&quot;");
            break;
        case u'<':
            value += QStringLiteral("&lt;");
            break;
        case u'>':
            value += QStringLiteral("&gt;");
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString Html5PageWriter::urlValue(const QString &source)
{
    // Only spaces are trimmed, not tabs. For "  a b " the core is "a b" (first 2, end 5), and the
    // result is "  a%20b ", with the outer blanks copied unchanged at the start and the end.
    qsizetype first = 0;
    while (first < source.size() && source.at(first) == u' ')
        ++first;
    qsizetype end = source.size();
    while (end > first && source.at(end - 1) == u' ')
        --end;
    const QString core = source.mid(first, end - first);

    static const QRegularExpression driveLetter(QStringLiteral("^file:/*[A-Za-z]\\|"),
                                                QRegularExpression::CaseInsensitiveOption);
    const qsizetype driveBar = core.indexOf(driveLetter) == 0 ? core.indexOf(u'|') : -1;

    // The host of "scheme://host/..." or "//host/..." may be an address in
    // brackets ("http://[::1]/"); a browser reads "\" there as "/".
    static const QRegularExpression authorityStart(
        QStringLiteral("^(?:[A-Za-z][A-Za-z0-9+.-]*:)?[/\\\\]{2}"));
    const QRegularExpressionMatch authority = authorityStart.match(core);
    qsizetype hostEnd = -1;
    if (authority.hasMatch()) {
        hostEnd = authority.capturedEnd();
        while (hostEnd < core.size() && !QStringView(u"/\\?#").contains(core.at(hostEnd)))
            ++hostEnd;
    }

    enum class Part { Path, Query, Fragment };
    // part tracks the section the loop is in. The first "?" in the path starts the query, and the
    // first "#" outside the fragment starts the fragment; this changes how a later "\", "?" or "#"
    // is written.
    Part part = Part::Path;
    QString url = source.left(first);
    url.reserve(source.size() + 16);
    for (qsizetype i = 0; i < core.size(); ++i) {
        const QChar c = core.at(i);
        char32_t code = c.unicode();
        // A well-formed surrogate pair is copied whole unless it encodes a forbidden code point.
        // In that case i moves past the low half, and the whole code point, such as U+1FFFE, falls
        // through to be percent-encoded as four UTF-8 bytes.
        if (c.isHighSurrogate() && i + 1 < core.size() && core.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, core.at(i + 1));
            if (!isForbiddenInUrl(code)) {
                url += c;
                url += core.at(++i);
                continue;
            }
            ++i;
        }
        // This test comes first, so the drive bar is written as ":" even though a "|" is otherwise
        // percent-encoded.
        if (i == driveBar) {
            url += u':';
        } else if (code == u'\t' || code == u'\n' || code == u'\r') {
            // A browser skips these wherever they are.
        } else if (code == u'\\') {
            // Before the query a backslash becomes the "/" a browser reads it as. In the query or
            // fragment it stays a backslash, encoded as "%5C".
            if (part == Part::Path)
                url += u'/';
            else
                url += QStringLiteral("%5C");
        } else if (code == u'?' && part == Part::Path) {
            // Only the first "?" of the path starts the query. A later one reaches the last branch
            // and is copied as it stands.
            part = Part::Query;
            url += c;
        } else if (code == u'#' && part != Part::Fragment) {
            // A "#" inside the fragment fails this test and is encoded as "%23" further down.
            part = Part::Fragment;
            url += c;
        } else if (code == u'%') {
            // A "%" stays only as the start of an escape with two hex digits after it. "%2F" is
            // kept, while the "%" of "50%" or "%zz" becomes "%25".
            if (i + 2 < core.size() && isHexDigit(core.at(i + 1)) && isHexDigit(core.at(i + 2)))
                url += c;
            else
                url += QStringLiteral("%25");
        } else if ((code == u'[' || code == u']') && i < hostEnd) {
            // Brackets are kept only before hostEnd, which is -1 when there is no authority.
            // Elsewhere they are encoded as "%5B" and "%5D".
            url += c;
        } else if (code == u'#' || isForbiddenInUrl(code)
                   || QStringView(u" \"<>`{}^|[]").contains(c)) {
            // A lone surrogate has no UTF-8 form, so it is written as U+FFFD, "%EF%BF%BD". A space
            // becomes "%20" and a double quote "%22".
            appendPercentEncoded(url, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
        } else {
            url += c;
        }
    }
    return url + source.mid(end);
}

QString Html5PageWriter::namesLeftOutNote(const LayoutState &state, const QList<int> &frames)
{
    // An empty list gives an empty string, so appending the note adds nothing.
    if (frames.isEmpty())
        return QString();
    if (frames.size() == 1)
        return QStringLiteral(" The name of Frame %1, \"%2\", begins with \"_\", which an HTML5 "
                              "page does not allow: the page keeps it only as the frame's title, "
                              "so links cannot target that frame by its name.")
            .arg(frames.first() + 1)
            .arg(state.FrameNames.value(frames.first()));
    // At most ListedFrames numbers are listed, each shown one higher than in the list. Frames 0 to
    // 6 give "1, 2, 3, 4, 5 and 2 more"; frames 2 and 5 give "3 and 6".
    QStringList numbers;
    for (int i = 0; i < frames.size() && i < ListedFrames; ++i)
        numbers << QString::number(frames.at(i) + 1);
    QString list;
    if (frames.size() > ListedFrames) {
        list = numbers.join(QStringLiteral(", "))
            + QStringLiteral(" and %1 more").arg(frames.size() - ListedFrames);
    } else {
        // A list of one returned earlier, so at least one number remains before the last and the
        // join is never empty.
        const QString last = numbers.takeLast();
        list = numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    }
    return QStringLiteral(" The names of Frames %1 begin with \"_\", which an HTML5 page does "
                          "not allow: the page keeps them only as the frames' titles, so links "
                          "cannot target those frames by their names.")
        .arg(list);
}

QString Html5PageWriter::build(const LayoutState &state, FramesetWriter::Variant variant)
{
    // The list of frames whose names were dropped is discarded here; only write() returns it.
    QString page;
    TextSink sink(page);
    write(state, variant, sink);
    return page;
}

QList<int> Html5PageWriter::write(const LayoutState &state, FramesetWriter::Variant variant,
                                  TextSink &sink)
{
    // Flex items start from nothing and grow by their percentage, so a group
    // whose percentages do not add up to 100 is shared out in their proportions,
    // as a frameset does; the minimum sizes keep an IFRAME's default size from
    // pushing its neighbours.
    static const QString head = QStringList {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"en\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<title>Frames</title>"),
        QStringLiteral("<style>"),
        QStringLiteral("html, body { height: 100%; margin: 0; }"),
        QStringLiteral(".cols, .rows { display: flex; height: 100%; }"),
        QStringLiteral(".rows { flex-direction: column; }"),
        QStringLiteral(".cols > *, .rows > * { flex: 0 1 0; min-width: 0; min-height: 0; }"),
        QStringLiteral(
            "iframe { display: block; box-sizing: border-box; border: 1px solid #808080; }"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QString(),
    }.join(LineEnd);

    // Frames whose names were dropped, in the order the page writes them.
    QList<int> namesLeftOut;
    const auto frame = [&](int k, int percent) {
        if (!writeFrame(sink, state, k, percent, variant))
            namesLeftOut.append(k);
    };

    // The head's list ends with an empty entry, so the join leaves a CR LF after "<body>" as well.
    sink << head;
    const FramesetWriter::Structure structure = FramesetWriter::structure(state);
    // A structure with no groups gives a page whose body is empty.
    if (!structure.groups.isEmpty()) {
        const QString outer = containerClass(structure.columns);
        const QString inner = containerClass(!structure.columns);
        sink << QStringLiteral("<div class=\"") << outer << QStringLiteral("\">") << LineEnd;
        for (const FramesetWriter::Group &group : structure.groups) {
            // A group of one frame is that frame, as in the frameset.
            if (group.cells.size() == 1) {
                // The lone frame takes its group's percentage rather than its cell's, since it
                // stands directly in the outer container.
                sink << QStringLiteral("  ");
                frame(group.cells.first().frame, group.percent);
                continue;
            }
            // Several frames share an inner box of the crossing direction, which grows by the
            // group's percentage. Each frame inside grows by its own cell's percentage.
            sink << QStringLiteral("  <div class=\"") << inner
                 << QStringLiteral("\" style=\"flex-grow: ") << group.percent
                 << QStringLiteral("\">") << LineEnd;
            for (const FramesetWriter::Cell &cell : group.cells) {
                sink << QStringLiteral("    ");
                frame(cell.frame, cell.percent);
            }
            sink << QStringLiteral("  </div>") << LineEnd;
        }
        sink << QStringLiteral("</div>") << LineEnd;
    }
    sink << QStringLiteral("</body>") << LineEnd << QStringLiteral("</html>") << LineEnd;
    return namesLeftOut;
}
