// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Opens one input as a layout file in an editor that already holds a layout,
// then checks what a sound open must give: a consistent layout or the start
// state, mark-up for it, and a save that reads back the same. Aborts on a
// broken invariant so that the fuzzer and the corpus replay both report it.
int fuzzLayoutFile(const uint8_t *data, size_t size);
