// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/layouthistory.h"

#include <utility>

LayoutHistory::LayoutHistory(LayoutEditor &editor)
    : m_editor(editor)
{
}

// DialogCancelled is cleared in the copy so the dialog's answer never makes two layouts differ.
LayoutSnapshot LayoutHistory::take() const
{
    LayoutSnapshot now {m_editor.state(), m_editor.controls()};
    now.state.DialogCancelled = false;
    return now;
}

// Records a step only when the layout changed; the oldest step goes once Capacity is passed, and
// any new step drops the redo list.
void LayoutHistory::keep(const LayoutSnapshot &before)
{
    if (take() == before)
        return;
    m_undo.push_back(before);
    if (int(m_undo.size()) > Capacity)
        m_undo.pop_front();
    m_redo.clear();
}

// A span or typing still open is closed first, so each stays a step of its own.
void LayoutHistory::beginSpan()
{
    closeSpan();
    closeTyping();
    m_span = take();
}

void LayoutHistory::closeSpan()
{
    if (!m_span)
        return;
    const LayoutSnapshot before = std::move(*m_span);
    m_span.reset();
    keep(before);
}

void LayoutHistory::closeTyping()
{
    m_typingField = Field::None;
    m_typingFrame = -1;
    if (!m_typing)
        return;
    const LayoutSnapshot before = std::move(*m_typing);
    m_typing.reset();
    keep(before);
}

// An open span or typing counts only once it has changed something.
bool LayoutHistory::changeGoingOn() const
{
    return (m_span && *m_span != take()) || (m_typing && *m_typing != take());
}

int LayoutHistory::undoCount() const
{
    return int(m_undo.size()) + (changeGoingOn() ? 1 : 0);
}

bool LayoutHistory::undo()
{
    const bool spanning = m_span.has_value();
    closeSpan();
    closeTyping();
    const bool done = !m_undo.empty();
    if (done) {
        // The layout now goes onto the redo list, so redo can return to it.
        m_redo.push_back(take());
        LayoutSnapshot previous = std::move(m_undo.back());
        m_undo.pop_back();
        restore(std::move(previous));
    }
    // A button still held down: what it does from here on is a step of its own.
    if (spanning)
        m_span = take();
    return done;
}

bool LayoutHistory::redo()
{
    const bool spanning = m_span.has_value();
    closeSpan();
    closeTyping();
    const bool done = !m_redo.empty();
    if (done) {
        m_undo.push_back(take());
        LayoutSnapshot next = std::move(m_redo.back());
        m_redo.pop_back();
        restore(std::move(next));
    }
    if (spanning)
        m_span = take();
    return done;
}

void LayoutHistory::restore(LayoutSnapshot snapshot)
{
    // The dialog's answer is kept across the restore, as snapshots never carry it.
    const bool cancelled = m_editor.state().DialogCancelled;
    m_editor.state() = std::move(snapshot.state);
    m_editor.state().DialogCancelled = cancelled;
    m_editor.controls() = std::move(snapshot.controls);
    // A drag in progress belonged to the layout that is gone.
    m_editor.drag().clearFlags();
    if (restoredHook)
        restoredHook();
}

// Drops all steps, an open span or typing included, without keeping them.
void LayoutHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_span.reset();
    m_typing.reset();
    m_typingField = Field::None;
    m_typingFrame = -1;
}
