#pragma once

/// Effects that many screens share. sound/EffectFiles.h lists them all, by the numbers that layouts use too.
namespace Se {

constexpr int kReady = 224;
constexpr int kButtonHover = 228;
constexpr int kMenuHover = 229;
constexpr int kInterfaceOut = 230;
constexpr int kInterfaceIn = 231;
constexpr int kFrameRound = 233;
constexpr int kFrameExtrude = 234;
constexpr int kWarning = 235;
constexpr int kBubble = 236;

}  // namespace Se

enum class StopScope {
    Last,  ///< The effect that was started last.
    All,   ///< Every effect and the voice.
};

/// CSoundEffectMgr's operations of the same names; they do nothing while there is no manager. Main thread.
void PlaySE(int index, bool loop = false);
void StopSE(StopScope scope);
