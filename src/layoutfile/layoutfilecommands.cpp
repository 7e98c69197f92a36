// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfile/layoutfilecommands.h"

#include "layout/layouteditor.h"
#include "layoutfile/layoutfiledata.h"
#include "layoutfile/layoutfilereader.h"
#include "layoutfile/layoutfilewriter.h"
#include "platform/userdialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void LayoutFileCommands::save(LayoutEditor &editor, UserDialogs &dialogs,
                              const QString &startFolder)
{
    const QString path
        = dialogs.saveFile({QStringLiteral("Save Layout"), fileFilter(), startFolder});
    if (path.isEmpty())
        return;
    saveFile(editor.state(), dialogs, path);
}

void LayoutFileCommands::open(LayoutEditor &editor, UserDialogs &dialogs,
                              const QString &startFolder)
{
    const QString path = askOpenPath(dialogs, startFolder);
    if (!path.isEmpty())
        openFile(editor, dialogs, path);
}

QString LayoutFileCommands::askOpenPath(UserDialogs &dialogs, const QString &startFolder)
{
    return dialogs.openFile({QStringLiteral("Open Layout"), fileFilter(), startFolder});
}

bool LayoutFileCommands::saveFile(const LayoutState &state, UserDialogs &dialogs,
                                  const QString &path)
{
    QString refused;
    const std::optional<QByteArray> bytes = LayoutFileWriter::build(state, &refused);
    if (!bytes) {
        dialogs.message(refused);
        return false;
    }
    // Written beside the target and renamed over it only when complete.
    // Unbuffered, because a buffered write that the disk cuts short (full disk,
    // size limit) is not reported by the flush in commit(); a direct write
    // reports the short count and the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(*bytes) != bytes->size() || !file.commit()) {
        file.cancelWriting();
        dialogs.message(unableToSaveMessage());
        return false;
    }
    return true;
}

LayoutFileCommands::OpenResult
LayoutFileCommands::openFile(LayoutEditor &editor, UserDialogs &dialogs, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        dialogs.message(fileNotFoundMessage());
        return OpenResult::NotFound;
    }
    // Only regular files: a pipe or device could block or never end.
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        failLoad(editor, dialogs, false);
        return OpenResult::Failed;
    }
    return openDevice(editor, dialogs, file);
}

LayoutFileCommands::OpenResult
LayoutFileCommands::openDevice(LayoutEditor &editor, UserDialogs &dialogs, QIODevice &device)
{
    LayoutFileReader reader;
    const std::optional<LayoutFileData> data = reader.read(device);
    if (!data || data->frames.isEmpty()) {
        // Once its first frame line is read a file has taken the line-up away,
        // and nothing brings it back.
        failLoad(editor, dialogs, reader.frameLinesRead() > 0);
        return OpenResult::Failed;
    }
    apply(editor, *data);
    return OpenResult::Opened;
}

void LayoutFileCommands::clearLayout(LayoutEditor &editor)
{
    LayoutState &state = editor.state();
    editor.clearToFirstFrame();
    state.panel(0).Visible = false;
    state.LastFrame = 0;
    state.CurrentFrame = 0;
    editor.setCaption(LayoutEditor::frameCaption(0));
}

void LayoutFileCommands::failLoad(LayoutEditor &editor, UserDialogs &dialogs, bool clearBackground)
{
    dialogs.message(unableToLoadMessage());
    clearLayout(editor);
    if (clearBackground)
        editor.controls().FrmScreenPicture = false;
    FramePanel &first = editor.state().panel(0);
    first.Left = 0;
    first.Top = 0;
    first.Visible = false;
    editor.loadReset();
}

void LayoutFileCommands::apply(LayoutEditor &editor, const LayoutFileData &data)
{
    clearLayout(editor);
    LayoutState &state = editor.state();
    state.Orientation = data.orientation;
    if (state.Orientation == QLatin1String("Cols"))
        state.ColumnCount = data.count;
    else if (state.Orientation == QLatin1String("Rows"))
        state.RowCount = data.count;

    for (int f = 0; f < data.frames.size(); ++f) {
        const LayoutFileData::Frame &frame = data.frames.at(f);
        // Here LastFrame and CurrentFrame are both f.
        editor.resizeArrays(f + 1);
        if (f > 0)
            editor.createPanel(f);
        state.panel(f).Visible = true;
        editor.controls().FrmScreenPicture = false;
        state.FrameNames[f] = frame.name;
        state.FrameOptions[f] = frame.options;
        state.FrameSources[f] = frame.source;
        // Shows the record and rebuilds its attribute text from the option code;
        // the name rule runs here too.
        editor.Get_FrameData();
        FramePanel &panel = state.panel(f);
        panel.Top = frame.top;
        panel.Left = frame.left;
        panel.Width = frame.width;
        panel.Height = frame.height;
        editor.Display_Picture();
        editor.setCaption(LayoutEditor::frameCaption(f));
        state.LastFrame = f + 1;
        state.CurrentFrame = state.LastFrame;
    }
    state.LastFrame -= 1;
    state.CurrentFrame = state.LastFrame;
    editor.remarkPanels();

    for (const char *name : {"butPreview", "ButCompile", "butSave", "Option1", "Option2", "Option3",
                             "Option4", "Option5", "SRCtext", "Picture1", "txtName", "Label3",
                             "Label7", "Label4", "Label2", "Label5", "Label1"})
        editor.setEnabled(QLatin1String(name), true);
    if (state.LastFrame == 0)
        editor.setEnabled(QStringLiteral("ButRemove"), false);
    editor.Simulate_Mousedown();
    // The size labels would otherwise still show the previous layout's frame.
    editor.Get_Percentage();
}
