// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// Writes one value into a settings file and reads the file back. The input is
// the section, the key and the value (UTF-8), each ended by a NUL byte, then the
// file's bytes. A write may be refused; one that is not must read back as the
// reading rules give it, must leave every other key reading as before, and
// must change nothing when repeated. Aborts on a broken property so that the
// fuzzer and the corpus replay both report it.
int fuzzSettingsFile(const uint8_t *data, size_t size);
