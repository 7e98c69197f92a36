// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class LayoutEditor;
class QIODevice;
class UserDialogs;
struct LayoutFileData;
struct LayoutState;

// The Save and Open commands. The main window calls save(), or askOpenPath()
// then openFile() (an opened layout is one undo step), and redraws; everything
// else, the dialogs and messages included, runs here through UserDialogs.
class LayoutFileCommands
{
public:
    enum class OpenResult { Opened, NotFound, Failed };

    // The dialogs open in startFolder.
    static void save(LayoutEditor &editor, UserDialogs &dialogs, const QString &startFolder);
    static void open(LayoutEditor &editor, UserDialogs &dialogs, const QString &startFolder);
    // Open's dialog alone: the chosen file, or "" when cancelled.
    static QString askOpenPath(UserDialogs &dialogs, const QString &startFolder);

    // Save without a dialog. A layout the format cannot hold is refused and a
    // failed write leaves any existing file as it was; both show a message.
    static bool saveFile(const LayoutState &state, UserDialogs &dialogs, const QString &path);
    // Open without a dialog: "File Not Found" leaves the layout alone; a file
    // that cannot be read shows "Unable To Load File." and leaves the start state.
    static OpenResult openFile(LayoutEditor &editor, UserDialogs &dialogs, const QString &path);
    // Open from a device that is already open for reading: the layout is
    // rebuilt from it, or "Unable To Load File." and the start state.
    static OpenResult openDevice(LayoutEditor &editor, UserDialogs &dialogs, QIODevice &device);

    static QString fileNotFoundMessage() { return QStringLiteral("File Not Found"); }
    static QString unableToLoadMessage() { return QStringLiteral("Unable To Load File."); }
    static QString unableToSaveMessage() { return QStringLiteral("Unable To Save File."); }
    static QString fileFilter() { return QStringLiteral("PCW (*.pcw)"); }

private:
    // Rebuilds the editor's layout from a file's content (at least one frame).
    static void apply(LayoutEditor &editor, const LayoutFileData &data);
    static void clearLayout(LayoutEditor &editor);
    // clearBackground: the file got as far as its first frame line.
    static void failLoad(LayoutEditor &editor, UserDialogs &dialogs, bool clearBackground);
};
