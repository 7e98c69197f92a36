// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class AppContext;
struct LayoutState;

// Which picture each frame panel carries: a character head handed out in turn,
// or the blank when characters are switched off. The rule only names pictures
// (FramePanel::Picture); the widgets take them from the picture store.
class CharacterChoice
{
public:
    // Picture ids: the store's image control number times ten plus the index in
    // its array, so Image1(3) is 13, Image2(0) is 20 and Image9 is 90.
    static constexpr int ColumnHeads = 10; // Image1(0..4)
    static constexpr int RowHeads = 20; // Image2(0..4)
    static constexpr int Blank = 90; // Image9
    static constexpr int NoPicture = -1;

    // Gives panel `frame` its picture and advances NextCharacterIndex, also when
    // the blank is shown. An orientation other than "Cols" or "Rows" changes
    // nothing, the counter included.
    static void choose(LayoutState &state, int frame, AppContext &context);
    // The same rule for every frame from 0 to LastFrame, in order.
    static void applyToAll(LayoutState &state, AppContext &context);
    // After an earlier layout was put back (undo, redo): each panel keeps its
    // picture unless the characters were switched off or on since; then it
    // gets the blank, or the next character in turn.
    static void matchVisibility(LayoutState &state, AppContext &context);

    // The numeric value of a setting held as text: leading blanks skipped, the
    // longest leading number taken, 0 when the text does not start with one.
    static double numericValue(const QString &text);
};
