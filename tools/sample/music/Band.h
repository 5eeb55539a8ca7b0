#pragma once

#include "sample/music/Score.h"
#include "sound/WaveFormat.h"

enum class Arrangement {
    Dance,   ///< Full drums and a bright lead, in stereo.
    Lounge,  ///< Piano and soft drums, in mono: music to talk over.
};

/// Plays the score's measures from time 0, then a closing chord that lasts SampleSong::kTailMs.
Wave Perform(const Score& score, int bpm, Arrangement arrangement);
