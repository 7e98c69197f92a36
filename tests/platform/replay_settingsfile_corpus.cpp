// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the settings file's fuzz corpus through its fuzz entry in the normal
// build, under the sanitizers.
#include "corpusreplay.h"
#include "settingsfilefuzz.h"

int main(int argc, char *argv[])
{
    return replayCorpus(argc, argv, fuzzSettingsFile);
}
