#pragma once

#include <span>
#include <vector>

#include "base/Singleton.h"
#include "system/render/TextureMgr.h"

/// The full-screen glow that the options switch on and off. It holds the targets and taps of its blur, but leaves the
/// frame as it is. The game manager owns it. Main thread.
class CGlowEffect final : public CSingleton<CGlowEffect> {
public:
    /// The tap count is made odd, and at most 7.
    CGlowEffect(int textureSize, int tapCount);

    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    /// The glow's place in the frame. It draws nothing, switched on or off.
    void Apply() {}

    /// In texture coordinates, along either axis.
    std::span<const float> GetTapOffsets() const { return m_tapOffsets; }

private:
    bool m_bEnabled = false;
    CTextureRef m_blurA;
    CTextureRef m_blurB;
    std::vector<float> m_tapOffsets;
};
