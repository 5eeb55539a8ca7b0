/*
 * Draws ribbons behind both hands and leaves sparkles along them. Init sets up the trails and
 * Rebind finds the hand bones, again for each new skeleton. Update then adds a rib to each hand at
 * a pace set by the motion's speed, and Draw shows the ribbons.
 */
#include "scene/dancer/HandTrails.h"

#include "base/Format.h"
#include "net/msg/Shapes.h"
#include "system/InstanceMgr.h"
#include "system/render/HierarchyRes.h"

namespace {
constexpr int kSegments = 16;
constexpr float kFramesPerRib = 0.8f;

constexpr std::pair<int32_t, HandTrailLook> kLooks[] = {
    {kNoItem, {"locus\\locus.png", 0}},  {100922, {"locus\\locus1.png", 0}},  {100924, {"locus\\locus2.png", 0}},
    {100926, {"locus\\locus3.png", 0}},  {100954, {"locus\\locus_h.png", 1}}, {100955, {"locus\\locus_b.png", 2}},
    {100953, {"locus\\locus_z.png", 3}}, {101224, {"locus\\locus_z.png", 4}},
};
/// For the trail kinds from 1 on.
constexpr int kSparkleEffects[] = {81, 82, 83, 235};
}  // namespace

std::optional<HandTrailLook> FindHandTrailLook(int32_t itemCode) {
    for (const auto& [code, look] : kLooks)
        if (code == itemCode) return look;
    return {};
}

void CHandTrails::Init(CHierarchyRes& skeleton, TextureHandle texture, uint8_t kind) {
    // Kinds 0 to 4 are kept and higher ones become 1, so that Feed's index, kind - 1, stays within
    // kSparkleEffects.
    m_nTrailKind = kind <= std::size(kSparkleEffects) ? kind : 1;
    m_nTrailTime = LocalTime().Now();
    for (Hand& hand : m_hands) hand.trail.Init(kSegments, texture, kWhite);
    // Set before Rebind, which does nothing while it is false.
    m_bInitialized = true;
    Rebind(skeleton);
}

void CHandTrails::Rebind(CHierarchyRes& skeleton) {
    if (!m_bInitialized) return;
    for (Hand& hand : m_hands) {
        const char* side = &hand == &m_hands.front() ? "L" : "R";
        hand.wrist = skeleton.FindBone(Format("Bip01_%s_Hand", side));
        hand.finger = skeleton.FindBone(Format("Bip01_%s_Finger2", side));
        hand.tip = skeleton.FindBone(Format("Bip01_%s_Finger21", side));
    }
}

void CHandTrails::Update(float motionSpeed) {
    // At 0.05 frames per millisecond a rib is due every 16 ms. A motion that stands still gives 0,
    // which also avoids the division by zero.
    const int period = motionSpeed > 0 ? TruncToInt(kFramesPerRib / motionSpeed) : 0;
    if (!LocalTime().CheckElapsed(m_nTrailTime, static_cast<uint32_t>(period), true)) return;
    for (Hand& hand : m_hands) Feed(hand);
    // Moves on after both hands are fed, as they share the index. A sparkle's handle is used again
    // only after 20 ribs.
    m_nTrailFxIndex = (m_nTrailFxIndex + 1) % kSparkleCount;
}

void CHandTrails::Feed(Hand& hand) const {
    if (!hand.wrist || !hand.finger || !hand.tip) return;
    const Vec3 wrist = hand.wrist->world.Position();
    // Makes room at the head first, so that SetHead doesn't overwrite the last rib.
    hand.trail.Shift();
    hand.trail.SetHead(hand.tip->world.Position(), wrist);
    if (m_nTrailKind == 0) return;

    CEffectHandle& sparkle = hand.sparkles[m_nTrailFxIndex];
    sparkle.Stop();
    sparkle.Play(kSparkleEffects[m_nTrailKind - 1], EffectClass::Always, EffectPass::BeforeBlended);
    sparkle.SetTransform((hand.finger->world.Position() + wrist) * 0.5f, {}, {1, 1, 1});
}

void CHandTrails::Reset() {
    for (Hand& hand : m_hands) hand.trail.Reset();
}

void CHandTrails::Draw() const {
    for (const Hand& hand : m_hands) hand.trail.Draw();
}
