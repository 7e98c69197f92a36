// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texthelpers.h"

#include <QDir>

int TextHelpers::FindLast(const QString &text, const QString &pattern)
{
    // Tries start positions from the last possible one backwards: for "a\b\c" and "\" it tries 5
    // ("c"), then 4, and returns 4.
    for (qsizetype position = text.size() - pattern.size() + 1; position > 0; --position) {
        if (QStringView(text).mid(position - 1, pattern.size()) == pattern)
            return static_cast<int>(position);
    }
    return 0;
}

QString TextHelpers::afterLast(const QString &text, const QString &separator)
{
    if (text.isEmpty())
        return QString();
    const int p = FindLast(text, separator);
    if (p == 0)
        return text;
    // The separator is the last character, so nothing follows it.
    if (p == text.size())
        return QString();
    // For a one-character separator the 1-based p is the 0-based index just past it: mid(4) of
    // "a\b\c" gives "c".
    return text.mid(p);
}

QString TextHelpers::FileNameOf(const QString &path)
{
    return afterLast(path, QStringLiteral("\\"));
}

QString TextHelpers::LastUrlSegment(const QString &url)
{
    return afterLast(url, QStringLiteral("/"));
}

QString TextHelpers::StripExtension(const QString &name)
{
    // Cuts at the first dot, so "a.tar.gz" gives "a" and ".profile" gives "".
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString TextHelpers::joinPath(const QString &folder, const QString &fileName)
{
    // The platform's separator, "/" on Unix and "\" on Windows; with the root "/" the result is
    // "/name".
    const QChar separator = QDir::separator();
    if (folder.endsWith(separator))
        return folder + fileName;
    return folder + separator + fileName;
}
