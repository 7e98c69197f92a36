// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfilefuzz.h"

// libFuzzer entry point that hands each input to fuzzSettingsFile and returns its result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzSettingsFile(data, size);
}
