#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "scene/LocusTrail.h"
#include "system/effect/EffectHandle.h"

class CHierarchyRes;
struct Bone;

struct HandTrailLook {
    std::string_view texture;
    uint8_t kind;  ///< Which sparkles it has; 0 is none.
};

/// What a player's trail item, or kNoItem, looks like. An unknown item has no trails.
std::optional<HandTrailLook> FindHandTrailLook(int32_t itemCode);

/// The ribbons and sparkles behind a dancer's hands. Updated and drawn on the main thread.
class CHandTrails {
public:
    /// The skeleton must outlive this. A hand that lacks one of its bones gets no trail.
    void Init(CHierarchyRes& skeleton, TextureHandle texture, uint8_t kind);
    /// After Init: the trails follow the hands of another skeleton, which must outlive this.
    void Rebind(CHierarchyRes& skeleton);
    /// The faster the motion, in frames per millisecond, the more often a rib is added.
    void Update(float motionSpeed);
    void Reset();
    void Draw() const;

private:
    static constexpr size_t kSparkleCount = 20;

    struct Hand {
        const Bone *wrist = nullptr, *finger = nullptr, *tip = nullptr;
        CLocusTrail trail;
        std::array<CEffectHandle, kSparkleCount> sparkles;
    };
    void Feed(Hand& hand) const;

    std::array<Hand, 2> m_hands;
    bool m_bInitialized = false;
    uint8_t m_nTrailKind = 0;
    size_t m_nTrailFxIndex = 0;
    uint32_t m_nTrailTime = 0;
};
