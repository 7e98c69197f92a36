// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layoutstate.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>

inline constexpr float TilingSlack = 0.01f; // twips; the geometry is single precision

// Empty when the records and panels are in step with LastFrame and the
// selection is one of them; otherwise what is wrong.
inline QString recordFault(const LayoutState &s)
{
    const int n = s.LastFrame + 1;
    if (s.panels.size() != n || s.FrameAttributes.size() != n || s.FrameOptions.size() != n
        || s.FrameNames.size() != n || s.FrameSources.size() != n)
        return QStringLiteral("arrays out of step with LastFrame %1").arg(s.LastFrame);
    if (s.CurrentFrame < 0 || s.CurrentFrame > s.LastFrame)
        return QStringLiteral("CurrentFrame %1 out of range").arg(s.CurrentFrame);
    return QString();
}

inline bool nearTwips(float a, float b)
{
    return std::abs(a - b) <= TilingSlack;
}

// Empty when the layout tiles the drawing area; otherwise what is wrong.
inline QString tilingFault(const LayoutState &s)
{
    const float W = FrmScreen::Width;
    const float H = FrmScreen::Height;
    const int n = s.LastFrame + 1;
    double area = 0;
    for (int k = 0; k < n; ++k) {
        const FramePanel &p = s.panel(k);
        if (!std::isfinite(p.Left) || !std::isfinite(p.Top) || !std::isfinite(p.Width)
            || !std::isfinite(p.Height) || p.Width <= 0 || p.Height <= 0)
            return QStringLiteral("frame %1 degenerate").arg(k);
        if (p.Left < -TilingSlack || p.Top < -TilingSlack || p.Left + p.Width > W + TilingSlack
            || p.Top + p.Height > H + TilingSlack)
            return QStringLiteral("frame %1 outside the drawing area").arg(k);
        area += double(p.Width) * p.Height;
        for (int j = 0; j < k; ++j) {
            const FramePanel &q = s.panel(j);
            const float ox
                = std::min(p.Left + p.Width, q.Left + q.Width) - std::max(p.Left, q.Left);
            const float oy = std::min(p.Top + p.Height, q.Top + q.Height) - std::max(p.Top, q.Top);
            if (ox > TilingSlack && oy > TilingSlack)
                return QStringLiteral("frames %1 and %2 overlap").arg(j).arg(k);
        }
    }
    // No overlap plus the full area means no gap either.
    if (std::abs(area - double(W) * H) > TilingSlack * 2 * (W + H))
        return QStringLiteral("frames cover %1 of %2").arg(area).arg(double(W) * H);

    // The orientation's own shape: columns of stacked frames, or rows of frames
    // side by side, meeting edge to edge.
    const bool columns = s.Orientation == QLatin1String("Cols");
    std::map<float, QList<int>> lines; // by Left for columns, by Top for rows
    for (int k = 0; k < n; ++k)
        lines[columns ? s.panel(k).Left : s.panel(k).Top].append(k);
    float lineStart = 0;
    for (auto &[start, members] : lines) {
        const FramePanel &first = s.panel(members.first());
        if (!nearTwips(start, lineStart))
            return QStringLiteral("gap before the line of frame %1").arg(members.first());
        std::sort(members.begin(), members.end(), [&](int a, int b) {
            return columns ? s.panel(a).Top < s.panel(b).Top : s.panel(a).Left < s.panel(b).Left;
        });
        float along = 0;
        for (int k : members) {
            const FramePanel &p = s.panel(k);
            if (columns ? p.Width != first.Width : p.Height != first.Height)
                return QStringLiteral("frame %1 out of line with frame %2")
                    .arg(k)
                    .arg(members.first());
            if (!nearTwips(columns ? p.Top : p.Left, along))
                return QStringLiteral("frame %1 does not meet its neighbour").arg(k);
            along = columns ? p.Top + p.Height : p.Left + p.Width;
        }
        if (!nearTwips(along, columns ? H : W))
            return QStringLiteral("line of frame %1 does not reach the side").arg(members.first());
        lineStart = columns ? first.Left + first.Width : first.Top + first.Height;
    }
    if (!nearTwips(lineStart, columns ? W : H))
        return QStringLiteral("the last line does not reach the side");
    return QString();
}
