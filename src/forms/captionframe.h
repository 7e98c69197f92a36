// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

// A group frame whose outline stays on the edges of its designed rectangle
// whatever its caption says: the caption is written over the top line instead
// of pushing the outline down (which would leave the first row of fields
// sticking out above it).
class CaptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit CaptionFrame(QWidget *parent = nullptr);

    // Where the caption is written, in the frame's own coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
