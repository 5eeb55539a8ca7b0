#pragma once

#include "sample/music/Catalogue.h"
#include "sample/music/ChartWriter.h"
#include "sample/music/Score.h"

struct ChartStyle {
    ChartFamily family;
    int difficulty;
    bool forMat;  ///< Feet are slower than fingers.
};

/// Notes that follow the score's melody and beat, from measure 1 on, and the background events that start the music.
/// A note's sample number is its degree of the scale, where the family gives it no other meaning.
ChartPackages Choreograph(const Score& score, const ChartStyle& style);
