// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a Windows program file's first icon and checks what a
// sound read must give: nothing, PNG bytes within the limit, or pixels that
// match the stated size. Aborts on a broken invariant so that the fuzzer and
// the corpus replay both report it.
int fuzzPeIcon(const uint8_t *data, size_t size);
