// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layouteditor.h"

#include <deque>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// The layout and everything the window shows of it at one moment. Qt's
// containers share their data until one side changes, so taking one costs a
// few reference counts whatever the number of frames.
struct LayoutSnapshot
{
    LayoutState state;
    PanelControls controls;

    bool operator==(const LayoutSnapshot &) const = default;
};

// Undo and redo of layout edits. The whole layout is taken before each step and
// put back as a whole, so no edit needs a reverse of its own and the rules stay
// as they are. A step that changed nothing is not kept.
class LayoutHistory
{
public:
    static constexpr int Capacity = 1000; // steps kept; the oldest go first
    enum class Field { None, Name, Source };

    explicit LayoutHistory(LayoutEditor &editor);

    // Runs one command as one step. A command that returns bool is a step only
    // when it returns true.
    template<typename Command> void step(Command &&command)
    {
        closeSpan();
        closeTyping();
        const LayoutSnapshot before = take();
        if constexpr (std::is_void_v<std::invoke_result_t<Command>>) {
            command();
            keep(before);
        } else if (command()) {
            keep(before);
        }
    }

    // Text typed into one field of the property panel: all changes to the same
    // field of the same frame make one step until endTyping().
    template<typename Command> void typing(Field field, Command &&command)
    {
        closeSpan();
        if (!m_typing || field != m_typingField || m_editor.state().CurrentFrame != m_typingFrame) {
            closeTyping();
            m_typing = take();
            m_typingField = field;
            m_typingFrame = m_editor.state().CurrentFrame;
        }
        command();
    }
    // The field lost the focus, or another frame was selected.
    void endTyping() { closeTyping(); }

    // A step made of several events: a press, the drag's moves, the release.
    void beginSpan();
    void endSpan() { closeSpan(); }

    bool undo();
    bool redo();
    // Steps that undo() can take back, the typing or drag still going on included.
    int undoCount() const;
    // Steps that redo() can do again; a typing or drag going on will drop them.
    int redoCount() const { return changeGoingOn() ? 0 : int(m_redo.size()); }
    void clear();

    // The editor's layout now. The new-layout dialog's answer is no part of it.
    LayoutSnapshot take() const;

    // Runs after undo or redo has put a layout back, before the window redraws.
    std::function<void()> restoredHook;

private:
    void keep(const LayoutSnapshot &before);
    bool changeGoingOn() const;
    void restore(LayoutSnapshot snapshot);
    void closeSpan();
    void closeTyping();

    LayoutEditor &m_editor;
    std::deque<LayoutSnapshot> m_undo; // layouts before each step, oldest first
    std::vector<LayoutSnapshot> m_redo; // layouts undone, latest last
    // Steps still going on: the layout before the press, before the typing.
    std::optional<LayoutSnapshot> m_span;
    std::optional<LayoutSnapshot> m_typing;
    Field m_typingField = Field::None;
    int m_typingFrame = -1;
};
