// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutfilefuzz.h"

#include "html/framesetwriter.h"
#include "layout/layouteditor.h"
#include "layoutfile/layoutfilecommands.h"
#include "layoutfile/layoutfilereader.h"
#include "layoutfile/layoutfilewriter.h"
#include "platform/userdialogs.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Drops every message and answers every file request with an empty string, so no run waits for a
// user.
class SilentDialogs : public UserDialogs
{
public:
    void message(const QString &) override { }
    QString openFile(const FileRequest &) override { return QString(); }
    QString saveFile(const FileRequest &) override { return QString(); }
};

// Prints which check broke to stderr, then aborts so that the fuzzer records the input as a crash.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "layout file fuzz: %s\n", what);
        std::abort();
    }
}

// The tolerance is relative above 1 and absolute below it: with a = 5000 the values may differ by
// up to 0.005, and with a = 0.5 by up to 1e-6.
bool sameCoordinate(float a, float b)
{
    // Coordinates are saved with seven significant digits.
    return std::fabs(a - b) <= 1e-6f * std::max(1.0f, std::fabs(a));
}

void checkConsistent(const LayoutState &state)
{
    const int frames = state.LastFrame + 1;
    // After an open, success or not, the last frame is also the current one, and each per-frame
    // array holds LastFrame + 1 entries.
    require(state.LastFrame >= 0 && state.CurrentFrame == state.LastFrame, "frame numbers");
    require(state.panels.size() == frames, "panel count");
    require(state.FrameAttributes.size() == frames && state.FrameOptions.size() == frames
                && state.FrameNames.size() == frames && state.FrameSources.size() == frames,
            "record arrays out of step");
}

} // namespace

int fuzzLayoutFile(const uint8_t *data, size_t size)
{
    SilentDialogs dialogs;
    LayoutEditor editor(&dialogs);
    // Start from a layout, so opening has one to clear.
    editor.state().Orientation = QStringLiteral("Cols");
    editor.state().ColumnCount = 3;
    editor.createLayout();

    // fromRawData wraps the fuzzer's bytes without copying, so the buffer is only valid while this
    // call runs.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     static_cast<qsizetype>(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto result = LayoutFileCommands::openDevice(editor, dialogs, buffer);
    const LayoutState &state = editor.state();
    checkConsistent(state);
    // A failed open must fall back to the start state: a single hidden panel, with Save disabled.
    if (result != LayoutFileCommands::OpenResult::Opened) {
        require(state.LastFrame == 0 && !state.panel(0).Visible, "failed open left a layout");
        require(!editor.controls().isEnabled(QStringLiteral("butSave")), "save still enabled");
        return 0;
    }

    // Both mark-up results are discarded; these calls only need to finish without a crash on
    // whatever layout was opened.
    FramesetWriter::build(state, FramesetWriter::Variant::Compile);
    FramesetWriter::build(state, FramesetWriter::Variant::Preview);

    const std::optional<QByteArray> saved = LayoutFileWriter::build(state);
    if (!saved)
        return 0; // refused with a message, which is allowed
    QBuffer again;
    again.setData(*saved);
    again.open(QIODevice::ReadOnly);
    LayoutFileReader reader;
    const std::optional<LayoutFileData> reread = reader.read(again);
    require(reread.has_value(), "a saved layout does not read back");
    require(reread->orientation == state.Orientation, "orientation changed");
    // The reread frames are matched one by one against the editor's state: the texts must be equal
    // and the coordinates equal within the save precision.
    require(reread->frames.size() == state.LastFrame + 1, "frame count changed");
    for (int k = 0; k <= state.LastFrame; ++k) {
        const LayoutFileData::Frame &f = reread->frames.at(k);
        const FramePanel &p = state.panel(k);
        require(f.name == state.FrameNames.at(k) && f.options == state.FrameOptions.at(k)
                    && f.source == state.FrameSources.at(k),
                "frame texts changed");
        require(sameCoordinate(f.top, p.Top) && sameCoordinate(f.left, p.Left)
                    && sameCoordinate(f.width, p.Width) && sameCoordinate(f.height, p.Height),
                "geometry changed");
    }
    return 0;
}
