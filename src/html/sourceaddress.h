// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Turns the file chosen in the property panel's source dialog into the SRC text:
// a local file address the compile step later shortens to the bare file name.
class SourceAddress
{
public:
    // The address for the chosen file: "File:///" + folder part (with "\" -> "/"
    // and ":" -> "|" for Windows-style paths) + title. An empty path (the dialog
    // was cancelled) gives "", and the caller keeps the old source.
    static QString fromChosenFile(const QString &fullPath, const QString &title);

    // Where the dialog opens: the default HTML folder when set, else the fallback
    // (the program folder, or the home folder of an installed program).
    static QString browseStartFolder(const QString &defaultHtmlPath, const QString &fallbackFolder);

    // The dialog's two entries, HTML documents and all files, as a Qt filter.
    static QString fileFilter();
};
