#pragma once

#include <array>
#include <optional>

#include "scene/Walking.h"
#include "system/effect/EffectHandle.h"

class CAvatar;

/// A handle whose effect ends with it.
struct OwnedEffect : CEffectHandle {
    ~OwnedEffect() { Stop(); }
};

/// The effects that follow an actor's bones. Nothing shows on a figure that lacks the bone. Main thread.
class CActorEffects {
public:
    /// The avatar may be null, and must outlive this.
    CActorEffects(CAvatar* avatar, bool male) : m_pAvatar(avatar), m_bMale(male) {}

    /// While an aura is on, only `spin` is taken. A kind that does not exist shows nothing.
    void ShowAura(int kind, bool spin);
    /// The status effects go too.
    void HideAuras();
    /// What an item that another player has used shows.
    void ShowStatus(int32_t code);
    void ClearStatus();
    /// 1 to 15; anything else stops it.
    void ShowAngel(int number);
    /// Places the aura, the status effects and the angel.
    void Update(WalkDirection facing, bool lowAngel);

    /// A trail lasts as long as the motion that plays now.
    void StartHandTrail();
    void StartItemTrail();
    void UpdateHandTrail();
    void UpdateItemTrail(int32_t handItem);
    /// `count` sparkles, up to 20, are renewed in a second.
    void UpdatePelvisSparkles(size_t count);

    /// The effect of an action or an emote.
    CEffectHandle& GetActionEffect() { return m_action; }
    const CEffectHandle& GetActionEffect() const { return m_action; }
    /// The action effect follows the bone that `state` stands for, and is stopped after a few seconds.
    void SetTimedEffect(int state);
    void UpdateTimedEffect();
    void PlayFirework();

    const CEffectHandle& GetAura() const { return *m_aura; }
    const std::array<OwnedEffect, 2>& GetStatusPair() const { return m_statusPair; }

private:
    struct TrailLook;
    struct Trail {
        void StopAll();

        std::array<OwnedEffect, 200> handles;
        size_t cursor = 0;
        bool on = false;
        std::optional<uint32_t> fadeStart;
        uint32_t spawnStamp = 0;
    };

    /// A point of the bone's frame, in the world.
    std::optional<Vec3> PointOn(std::string_view bone, const Vec3& point = {}) const;
    void PlaceAura(const Vec3& ground, WalkDirection facing);
    void UpdateStatus(const Vec3& ground);
    void StartTrail(Trail& trail, size_t motionFlag);
    void UpdateTrail(Trail& trail, const TrailLook& look, int kind);

    CAvatar* m_pAvatar;
    bool m_bMale;

    std::optional<OwnedEffect> m_aura{std::in_place};  ///< Made anew for each aura, as a handle never stops spinning.
    std::optional<size_t> m_auraKind;
    bool m_bAuraSpins = true;

    OwnedEffect m_statusSub;
    std::array<OwnedEffect, 2> m_statusPair;
    std::optional<int32_t> m_statusCode;
    uint32_t m_nStatusStart = 0;

    OwnedEffect m_angel;
    OwnedEffect m_action;
    int m_nTimedState = 0;
    uint32_t m_nTimedStart = 0;

    Trail m_handTrail, m_itemTrail;
    std::array<OwnedEffect, 20> m_sparkles;
    size_t m_nSparkle = 0;
    uint32_t m_nSparkleStamp = 0;
};
