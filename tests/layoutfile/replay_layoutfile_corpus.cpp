// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the fuzz corpus through the fuzz entry in the normal build, under the
// sanitizers, so that every input once found interesting stays checked.
#include "corpusreplay.h"
#include "layoutfilefuzz.h"

int main(int argc, char *argv[])
{
    return replayCorpus(argc, argv, fuzzLayoutFile);
}
