// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application-wide mouse pointer by its classic numbers: 1 the arrow,
// 7 the north-south and 9 the west-east sizing pointer.
class ScreenPointer
{
public:
    static void set(int shape);
    static int current();
};
