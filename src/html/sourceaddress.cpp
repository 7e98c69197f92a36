// SPDX-License-Identifier: GPL-3.0-or-later
#include "html/sourceaddress.h"

#include <algorithm>

QString SourceAddress::fromChosenFile(const QString &fullPath, const QString &title)
{
    if (fullPath.isEmpty())
        return QString();

    // A title longer than the path leaves no folder part rather than failing.
    const qsizetype folderLength = std::max<qsizetype>(0, fullPath.size() - title.size());
    QString folder = fullPath.left(folderLength);
    if (folder.isEmpty())
        return title;

    // A path of this platform already starts with the separator the address needs
    // after "File://"; its "\" and ":" are ordinary file name characters, not
    // Windows separators and drive marks, so they stay as they are.
    if (folder.startsWith(u'/'))
        return QStringLiteral("File://") + folder + title;

    folder.replace(u'\\', u'/');
    folder.replace(u':', u'|');
    return QStringLiteral("File:///") + folder + title;
}

QString SourceAddress::browseStartFolder(const QString &defaultHtmlPath,
                                         const QString &fallbackFolder)
{
    return defaultHtmlPath.isEmpty() ? fallbackFolder : defaultHtmlPath;
}

QString SourceAddress::fileFilter()
{
    // Qt separates the patterns of one entry by spaces; a ";" inside the
    // parentheses would make one pattern that matches no file. Names here need no
    // ending, so "all files" is "*", not "*.*".
    return QStringLiteral("HTML (*.htm *.html);;All Files(*)");
}
