#pragma once

#include "sample/figures/Pose.h"

/// Everything that the figures do besides dancing.
enum class Act {
    Stand,
    Groove,
    LookAround,
    Walk,
    Run,
    Win,
    Lose,
    Stumble,
    Wave,
    Bow,
    Clap,
    Hover,
    Fly,
    Sit,
    Strike,
    Count
};

Clip ActClip(Act act, bool male);
/// Four beats with a key on every half. Any `move` will do: they repeat after kSampleDanceCount.
Clip DanceClip(int move);
