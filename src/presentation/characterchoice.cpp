// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/characterchoice.h"

#include "app/appcontext.h"
#include "layout/layoutstate.h"

void CharacterChoice::choose(LayoutState &state, int frame, AppContext &context)
{
    int heads;
    // The orientation picks the base id: "Cols" gives 10, "Rows" gives 20.
    if (state.Orientation == QLatin1String("Cols"))
        heads = ColumnHeads;
    else if (state.Orientation == QLatin1String("Rows"))
        heads = RowHeads;
    else
        return;
    // An out-of-range frame returns before the counter moves.
    if (frame < 0 || frame >= state.panels.size())
        return;

    qint16 &next = context.NextCharacterIndex;
    // A counter outside the arrays (never set by the program itself) starts over.
    if (next < 0 || next > context.LastCharacterIndex)
        next = 0;
    // Text such as " 1" or "1.0" also means the characters are switched off.
    const bool invisible = numericValue(context.Visibility) == 1.0;
    // For example, Cols with the counter at 3 gives picture 13.
    state.panels[frame].Picture = invisible ? Blank : heads + next;
    // Wraps round: with LastCharacterIndex 4, the counter goes from 4 to 0.
    next = (next == context.LastCharacterIndex) ? qint16(0) : qint16(next + 1);
}

void CharacterChoice::applyToAll(LayoutState &state, AppContext &context)
{
    for (int frame = 0; frame <= state.LastFrame; ++frame)
        choose(state, frame, context);
}

void CharacterChoice::matchVisibility(LayoutState &state, AppContext &context)
{
    const bool invisible = numericValue(context.Visibility) == 1.0;
    for (int frame = 0; frame <= state.LastFrame && frame < state.panels.size(); ++frame) {
        const int picture = state.panels[frame].Picture;
        // Panels without a picture stay that way; only blank panels get a character back, each one
        // advancing the counter.
        if (invisible && picture != Blank && picture != NoPicture)
            state.panels[frame].Picture = Blank;
        else if (!invisible && picture == Blank)
            choose(state, frame, context);
    }
}

double CharacterChoice::numericValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    // The number starts at the sign, so " -2.5x" converts "-2.5" and gives -2.5.
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            ++i;
            digits = true;
        }
    }
    // A lone sign or point, as in "+" or ".", has no digits and gives 0.
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = QStringView(text).mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}
