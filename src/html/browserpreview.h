// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class DdeConversation;
struct LayoutState;

// The rules of the Preview command that need no window: the preview file, its
// text and bytes, the browser check, the browser's service name and the DDE
// conversation that asks a running browser to show the file.
class BrowserPreview
{
public:
    static QString fileName() { return QStringLiteral("HTMLFile.HTM"); }

    // The preview file in its folder (ProgramFolders::preview()).
    static QString filePath(const QString &folder);
    // "<HEAD>", the preview variant of the frameset, "</HEAD>", each line ending
    // in CR LF.
    static QString fileText(const LayoutState &state);
    // The text in Windows-1252; a character the code page lacks is written as an
    // HTML numeric character reference, so the browser still shows it.
    static QByteArray fileBytes(const QString &text);
    // Creates or overwrites the file; false with the reason in errorString when
    // it cannot be written (the old file then stays as it was).
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *errorString);

    // Whether the browser field names a browser: anything but blanks after its
    // leading blanks.
    static bool browserChosen(const QString &browserField);
    // The browser's DDE service name: its file name (after the last "\", or "/"
    // on this platform) up to its first ".".
    static QString serviceName(const QString &browserFile);

    // Asks the browser serving `service` to show the file, then to activate the
    // window its reply names. False only when the first conversation cannot be
    // opened; every later failure is ignored.
    static bool DdeShowFile(DdeConversation &dde, const QString &service, const QString &file);
};
