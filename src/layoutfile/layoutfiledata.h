// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The content of a layout file as read, before it is applied to a layout: the
// whole file is checked first, so a damaged file never leaves a half-built layout.
struct LayoutFileData
{
    struct Frame
    {
        QString name;
        QString options;
        QString source;
        float top = 0;
        float left = 0;
        float width = 0;
        float height = 0;
    };

    QString orientation;
    // ColumnCount for "Cols", RowCount for "Rows"; other orientations carry none.
    qint16 count = 0;
    QList<Frame> frames;
};
