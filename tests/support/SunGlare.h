#pragma once

#include <cstdint>

class CHarness;

/// The stage whose sun glares for the first ten seconds after it has been built.
constexpr int32_t kSeaStage = 4;
/// Of SunGlare: the glare adds far more light than this, a still sky far less.
constexpr int kGlareLight = 20;

/// How much the sea stage's sun brightens the frame about it on a play screen whose stage has just been built: the
/// mean light (0 to 255) of a square about the sun, as a camera that has it in the sky at the left of the screen sees
/// it, less that of the same view once the glare has had its ten seconds. Waits for the screen to have faded in, and
/// holds the view on that camera, whatever the screen's own cameras do, until the glare is over.
int SunGlare(CHarness& client);
