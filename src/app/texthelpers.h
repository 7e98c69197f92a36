// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Small text routines for file names, extensions and URL segments. Positions are
// 1-based; 0 means "not found".
class TextHelpers
{
public:
    // Last position where pattern occurs in text (exact, case-sensitive), or 0.
    static int FindLast(const QString &text, const QString &pattern);
    // Text after the last "\"; "" when the path ends with "\" or is empty.
    static QString FileNameOf(const QString &path);
    // Text after the last "/"; "" when the address ends with "/" or is empty.
    static QString LastUrlSegment(const QString &url);
    // Text before the first "."; the whole name when it has none.
    static QString StripExtension(const QString &name);
    // folder + separator + fileName, without a second separator when the folder
    // already ends in one (the root folder).
    static QString joinPath(const QString &folder, const QString &fileName);

private:
    static QString afterLast(const QString &text, const QString &separator);
};
