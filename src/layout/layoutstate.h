// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

// The drawing area's outer size (the reference for every percentage and for the
// sizes of a new layout) and its inner width (used by the "touches the right
// side" rule). It has a 2-pixel sunken border: 30 twips on each side.
namespace FrmScreen {
inline constexpr float Width = 6315.0f;
inline constexpr float Height = 2775.0f;
inline constexpr float BorderTwips = 30.0f;
inline constexpr float ScaleWidth = Width - 2 * BorderTwips; // 6255
inline constexpr float ScaleHeight = Height - 2 * BorderTwips;
} // namespace FrmScreen

// Rounds to the nearest integer, halves to the even neighbour (12.5 -> 12,
// 13.5 -> 14), in single precision like every size of the layout.
inline int roundHalfEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

// A size in whole percent of the drawing area's size; never stored.
inline int percentOf(float size, float whole)
{
    return roundHalfEven(size / whole * 100.0f);
}

// One frame panel on the drawing area. Geometry is in twips, single precision,
// relative to the drawing area's client area; widgets mirror it.
struct FramePanel
{
    // Element 0's designed place; new elements start as copies of it.
    float Left = -60;
    float Top = 0;
    float Width = 1035;
    float Height = 975;
    bool Visible = false;
    int Appearance = 1; // 1 = plain, 6 = selected
    int Picture = -1; // picture id chosen by the character rule; -1 = none

    bool operator==(const FramePanel &) const = default;
};

// The one layout of the program. Frame number = panel element = index into
// each of the four record arrays; the editing rules keep them in step.
struct LayoutState
{
    QString Orientation; // "Cols", "Rows" or "" before the first layout
    qint16 ColumnCount = 0;
    qint16 RowCount = 0;
    bool DialogCancelled = false;
    int LastFrame = 0;
    int CurrentFrame = 0;
    QStringList FrameAttributes {QString()};
    QStringList FrameOptions {QString()};
    QStringList FrameNames {QString()};
    QStringList FrameSources {QString()};
    bool PanelReady = true;
    QVector<FramePanel> panels {FramePanel {}}; // element 0 exists from the start

    int frameCount() const { return LastFrame + 1; }
    FramePanel &panel(int k) { return panels[k]; }
    const FramePanel &panel(int k) const { return panels[k]; }

    bool operator==(const LayoutState &) const = default;
};
