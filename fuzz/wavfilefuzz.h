// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a WAVE file and checks what a sound read must give:
// nothing, or a sound whose description is one the player can take (a sample
// size that fits its kind, whole frames, no more bytes than the input), and
// that written out plainly reads back as the same sound. Aborts on a broken
// invariant so that the fuzzer and the corpus replay both report it.
int fuzzWavFile(const uint8_t *data, size_t size);
