// SPDX-License-Identifier: GPL-3.0-or-later
#include "peiconfuzz.h"

// libFuzzer entry point that hands each input to fuzzPeIcon and returns its result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzPeIcon(data, size);
}
