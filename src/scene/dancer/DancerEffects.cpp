/*
 * Starts, stops and moves the effects around a dancer and its companion, and makes the hunt's
 * labels. LookOf gives an effect's kind, bone, height and scale; Show plays it and sets its flag
 * in m_effectShown, and UpdateEffects then puts the flagged effects back on their bones at every
 * call until Hide clears the flag. The bones come from FindBodyBones, which has to run before an
 * effect can show. The hunt's labels hang from one anchor window that follows the companion on the
 * screen.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/UiLayer.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/BoneNames.h"
#include "data/player/PlayerInfo.h"
#include "scene/dancer/StageDancer.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

namespace {
// Ring kinds by m_nTeam. The first is also the kind LookOf gives when Show gets none.
constexpr int kTeamRings[] = {0, 5, 6, 7};
// The combo level is added to this: levels 0 to 4 play kinds 12 to 16, with one entry in
// kComboScales for each.
constexpr int kFirstComboBurst = 12;
constexpr float kComboScales[] = {30, 20, 30, 30, 35};
constexpr float kFinishStartScale = 10;
constexpr float kFloor = 0.1f;

constexpr Vec3 Uniform(float scale) {
    return {scale, scale, scale};
}

/// Hidden. Empty without a parent.
template <class Control>
CtlHandle<> CreateHuntWindow(CSpriteWindow* parent, std::string_view picture, const Rect& rect) {
    if (!parent) return {};
    const CPackScope pack(kUiPack);
    const CUIFolderScope folder("GamePlay\\PlayMonsterHunter\\");
    return CtlHandle<>(Ctl2D::CreateChild<Control>(*parent, picture, rect)).Hide();
}
}  // namespace

// The height counts from y = 0 with AboveFloor and from the bone's own y with AboveBone. In both
// cases x and z are the bone's.
struct CStageDancer::FxLook {
    enum Height { AboveFloor, AboveBone };

    int kind;
    const Bone* bone;
    Height base;
    float height;
    Vec3 scale;
    bool optional = false;  ///< The player can switch it off; such effects are drawn inside the scene.
};

// Built afresh from the current bones and combo level, so a replaced model or a new level counts
// from the next call on.
CStageDancer::FxLook CStageDancer::LookOf(Fx effect) const {
    constexpr auto floor = FxLook::AboveFloor, bone = FxLook::AboveBone;
    switch (effect) {
    case Fx::Heal: return {155, m_pBoneBip01, floor, kFloor, Uniform(30)};
    case Fx::Ring: return {kTeamRings[0], m_pBoneBip01, floor, kFloor, Uniform(20), true};
    case Fx::Stars: return {44, m_pBoneBip01, floor, 40, Uniform(20), true};
    case Fx::Smoke: return {55, m_pCompanionBip01, floor, kFloor, Uniform(20)};
    case Fx::SmokeCloud: return {146, m_pCompanionBip01, floor, kFloor, Uniform(15)};
    case Fx::Capture: return {152, m_pCompanionBip01, bone, 0, Uniform(50)};
    case Fx::CaptureFail: return {151, m_pCompanionSpine, bone, 20, Uniform(50)};
    case Fx::CaptureMark: return {153, m_pCompanionBip01, bone, 60, Uniform(40)};
    case Fx::PetSkillLow: return {77, m_pCompanionBip01, bone, 10, {30, 40, 40}};
    case Fx::PetSkillMid: return {77, m_pCompanionBip01, bone, 10, {50, 60, 60}};
    case Fx::PetSkillHigh: return {77, m_pCompanionBip01, bone, 10, {60, 80, 80}};
    case Fx::Combo:
        // Relies on m_nComboLevel being an index of kComboScales, which ShowComboEffect checks
        // before it stores a level. Level 4 gives kind 16 at scale 35.
        return {kFirstComboBurst + m_nComboLevel,     m_pBonePelvis, floor, kFloor,
                Uniform(kComboScales[m_nComboLevel]), true};
    case Fx::Finish: return {20, m_pBonePelvis, floor, kFloor, Uniform(5), true};
    case Fx::Lift: return {79, m_pBoneSpine1, floor, 0, Uniform(9)};
    default: return {153, m_pCompanionBip01, bone, 70, Uniform(30)};  // The numbered capture marks.
    }
}

// The three pet skill effects play through the handle of Smoke, though each has its own flag in
// m_effectShown. The range test needs them to stay side by side in the enum.
CEffectHandle& CStageDancer::HandleOf(Fx effect) {
    const bool petSkill = effect >= Fx::PetSkillLow && effect <= Fx::PetSkillHigh;
    return m_effects[static_cast<size_t>(petSkill ? Fx::Smoke : effect)];
}

// Level 3 is high and 2 is mid; any other level, or no pet at all, is low.
CStageDancer::Fx CStageDancer::PetSkillOf(const CPlayerInfo& player) {
    const CPetInfo* pet = player.GetCurPet();
    const int level = pet ? pet->m_byLevel : 0;
    return level == 3 ? Fx::PetSkillHigh : level == 2 ? Fx::PetSkillMid : Fx::PetSkillLow;
}

// Does nothing while the effect is shown, so repeated calls don't start it over; a restart needs
// Hide first. A given kind replaces the look's kind, while bone, height and scale stay the look's.
void CStageDancer::Show(Fx effect, std::optional<int> kind) {
    const FxLook look = LookOf(effect);
    // The bone is tested before the flag is set. Otherwise an effect without a bone would count as
    // shown and be refused once the bone is there.
    if (!look.bone || std::exchange(m_effectShown[static_cast<size_t>(effect)], true)) return;
    HandleOf(effect).Play(kind.value_or(look.kind), look.optional ? EffectClass::Player : EffectClass::Always,
                          look.optional ? EffectPass::BeforeBlended : EffectPass::AfterScene);
    Place(effect, look);
}

void CStageDancer::Hide(Fx effect) {
    if (std::exchange(m_effectShown[static_cast<size_t>(effect)], false)) HandleOf(effect).Stop();
}

void CStageDancer::Place(Fx effect, const FxLook& look) {
    if (!look.bone) return;
    Vec3 at = look.bone->world.Position();
    // With the bone at y = 35, CaptureMark goes to 35 + 60 = 95, while Stars stays at 40 however
    // the bone moves.
    at.y = look.height + (look.base == FxLook::AboveBone ? at.y : 0);
    HandleOf(effect).SetTransform(at, {}, look.scale);
}

// Has to run again when a model is replaced, as the pointers lead into the models. A missing model
// leaves null, which Show and Place take as nothing to do.
void CStageDancer::FindBodyBones() {
    const auto find = [](const auto& model, std::string_view name) { return model ? model->FindBone(name) : nullptr; };
    m_pBoneBip01 = find(m_pAvatar, BoneName::kRoot);
    m_pBonePelvis = find(m_pAvatar, BoneName::kPelvis);
    m_pBoneSpine1 = find(m_pAvatar, BoneName::kUpperSpine);
    m_pCompanionBip01 = find(m_pCompanion, BoneName::kRoot);
    m_pCompanionSpine = find(m_pCompanion, BoneName::kSpine);
}

void CStageDancer::UpdateEffects() {
    if (!m_pAvatar) return;
    m_capturePop.Update();
    m_criticalPop.Update();
    for (size_t i = 0; i < kFxCount; ++i)
        if (m_effectShown[i]) Place(static_cast<Fx>(i), LookOf(static_cast<Fx>(i)));
    if (auto* anchor = m_captureAnchor.Get()) anchor->SetPosition(GetCompanionScreenPosition(BoneName::kSpine));
}

void CStageDancer::ShowTeamRing() {
    // A negative team turns into a huge unsigned number, so the one comparison below refuses both
    // ends.
    const auto team = static_cast<size_t>(m_nTeam);
    if (team < std::size(kTeamRings)) Show(Fx::Ring, kTeamRings[team]);
}

// Hide comes first because Show would refuse the new kind while a ring is up.
void CStageDancer::ShowRing(int kind) {
    Hide(Fx::Ring);
    Show(Fx::Ring, kind);
}

// Counts on the marks following FirstMark without gaps: index 2 is the value two after it.
void CStageDancer::ShowCaptureMarkAt(size_t index) {
    if (index < kCaptureMarkCount) Show(static_cast<Fx>(static_cast<size_t>(Fx::FirstMark) + index));
}

void CStageDancer::HideCaptureMarkAt(size_t index) {
    if (index < kCaptureMarkCount) Hide(static_cast<Fx>(static_cast<size_t>(Fx::FirstMark) + index));
}

void CStageDancer::ShowComboEffect(int level) {
    if (level < 0 || level >= std::ssize(kComboScales)) return;
    // Stored before Show, because LookOf reads the level to choose kind and scale.
    m_nComboLevel = level;
    Hide(Fx::Combo);
    Show(Fx::Combo);
}

// Show places the effect at LookOf's scale of 5, and the second Place raises it to 10. That lasts
// until the next UpdateEffects, which places it by LookOf again.
void CStageDancer::ShowFinishEffect() {
    Show(Fx::Finish);
    FxLook look = LookOf(Fx::Finish);
    look.scale = Uniform(kFinishStartScale);
    Place(Fx::Finish, look);
}

// The anchor is made once and shown; the two results are its children and stay hidden until
// ShowCaptureResult pops one. The anchor must exist first, since CreateHuntWindow gives an empty
// handle without a parent.
void CStageDancer::CreateCaptureLabels() {
    if (!m_pCompanion || m_captureAnchor) return;
    constexpr Rect kAnchorRect{-50, -50, 126, 12}, kResultRect{-70, 90, 106, 152};
    m_captureAnchor =
        CreateHuntWindow<Ctl2D::CCtlStatic>(CQelUIMgr::Get().GetSubWindow(0), "cr_empty.an", kAnchorRect).Show();
    m_captureSuccess = CreateHuntWindow<Ctl2D::CCtlLabel>(m_captureAnchor.Get(), "cr_success.an", kResultRect);
    m_captureFail = CreateHuntWindow<Ctl2D::CCtlLabel>(m_captureAnchor.Get(), "cr_failed.an", kResultRect);
}

// Needs the anchor from CreateCaptureLabels. Without it the handle stays empty, so a later call
// tries again.
void CStageDancer::CreateCriticalLabel() {
    if (m_criticalLabel) return;
    m_criticalLabel = CreateHuntWindow<Ctl2D::CCtlLabel>(m_captureAnchor.Get(), "cri_atk.an", {-70, 90, 119, 159});
}

// 0 is success and 1 is failure; other values show nothing.
void CStageDancer::ShowCaptureResult(int which) {
    if (which == 0 || which == 1) m_capturePop.Show(which == 0 ? m_captureSuccess : m_captureFail);
}

void CStageDancer::InitHandTrails(TextureHandle texture, uint8_t kind) {
    if (m_pAvatar) m_trails.Init(m_pAvatar->GetSkeleton(), texture, kind);
}

void CStageDancer::UpdateHandTrails() {
    if (m_pAvatar) m_trails.Update(m_pAvatar->GetMotionPlayer().GetSpeed());
}

void CStageDancer::DrawHandTrails() const {
    if (!m_bTrailsHidden) m_trails.Draw();
}
