// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/html5pagewriter.h"

#include "layout/layoutstate.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString containerClass(bool columns)
{
    return columns ? QStringLiteral("cols") : QStringLiteral("rows");
}

QString growStyle(int percent)
{
    return QStringLiteral("flex-grow: ") + QString::number(percent);
}

QString frameElement(const LayoutState &state, int k, int percent, FramesetWriter::Variant variant)
{
    QString element = QStringLiteral("<iframe style=\"") + growStyle(percent)
        + QStringLiteral("; overflow: ")
        + Html5PageWriter::overflowOf(state.FrameAttributes.value(k)) + u'"';

    // The same rules as the frameset writer: a name of one blank is no name, a
    // source of blanks is no source.
    const QString name = state.FrameNames.value(k);
    if (!name.isEmpty() && name != QStringLiteral(" "))
        element += QStringLiteral(" name=\"") + Html5PageWriter::attributeValue(name)
            + QStringLiteral("\" title=\"") + Html5PageWriter::attributeValue(name) + u'"';
    const QString source = state.FrameSources.value(k);
    if (std::any_of(source.cbegin(), source.cend(), [](QChar c) { return c != u' '; }))
        element += QStringLiteral(" src=\"")
            + Html5PageWriter::attributeValue(
                       Html5PageWriter::urlValue(FramesetWriter::sourceValue(source, variant)))
            + u'"';
    return element + QStringLiteral("></iframe>");
}

} // namespace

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
    qsizetype first = 0;
    while (first < source.size() && source.at(first) == u' ')
        ++first;
    qsizetype end = source.size();
    while (end > first && source.at(end - 1) == u' ')
        --end;

    static const QRegularExpression driveLetter(QStringLiteral("^file:/*[A-Za-z]\\|"),
                                                QRegularExpression::CaseInsensitiveOption);
    const qsizetype driveBar = source.mid(first, end - first).indexOf(driveLetter) == 0
        ? first + source.mid(first, end - first).indexOf(u'|')
        : -1;
    const auto isHex = [&](qsizetype i) {
        if (i >= end)
            return false;
        const char16_t h = source.at(i).toLower().unicode();
        return (h >= u'0' && h <= u'9') || (h >= u'a' && h <= u'f');
    };

    QString url = source.left(first);
    for (qsizetype i = first; i < end; ++i) {
        const QChar c = source.at(i);
        if (i == driveBar)
            url += u':';
        else if (c == u'\\')
            url += u'/';
        else if (c == u'%' && !(isHex(i + 1) && isHex(i + 2)))
            url += QStringLiteral("%25");
        else if (QStringView(u" \"<>`{}^|").contains(c))
            url += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            url += c;
    }
    return url + source.mid(end);
}

QString Html5PageWriter::overflowOf(const QString &attributes)
{
    const QStringList words = attributes.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (word.compare(QStringLiteral("SCROLLING=NO"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("hidden");
        if (word.compare(QStringLiteral("SCROLLING=YES"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("scroll");
    }
    return QStringLiteral("auto");
}

QString Html5PageWriter::build(const LayoutState &state, FramesetWriter::Variant variant)
{
    const FramesetWriter::Structure structure = FramesetWriter::structure(state);

    QString body;
    if (!structure.groups.isEmpty()) {
        const QString outer = containerClass(structure.columns);
        const QString inner = containerClass(!structure.columns);
        body += QStringLiteral("<div class=\"") + outer + QStringLiteral("\">") + LineEnd;
        for (const FramesetWriter::Group &group : structure.groups) {
            // A group of one frame is that frame, as in the frameset.
            if (group.cells.size() == 1) {
                body += QStringLiteral("  ")
                    + frameElement(state, group.cells.first().frame, group.percent, variant)
                    + LineEnd;
                continue;
            }
            body += QStringLiteral("  <div class=\"") + inner + QStringLiteral("\" style=\"")
                + growStyle(group.percent) + QStringLiteral("\">") + LineEnd;
            for (const FramesetWriter::Cell &cell : group.cells)
                body += QStringLiteral("    ")
                    + frameElement(state, cell.frame, cell.percent, variant) + LineEnd;
            body += QStringLiteral("  </div>") + LineEnd;
        }
        body += QStringLiteral("</div>") + LineEnd;
    }

    // Flex items start from nothing and grow by their percentage, so a group
    // whose percentages do not add up to 100 is shared out in their proportions,
    // as a frameset does; the minimum sizes keep an IFRAME's default size from
    // pushing its neighbours.
    const QStringList head = {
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
    };
    return head.join(LineEnd) + LineEnd + body + QStringLiteral("</body>") + LineEnd
        + QStringLiteral("</html>") + LineEnd;
}
