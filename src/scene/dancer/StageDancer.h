#pragma once

#include <array>
#include <memory>

#include "avatar/Avatar.h"
#include "avatar/motion/MotionDb.h"
#include "net/msg/PlayerData.h"
#include "net/msg/RoomTypes.h"
#include "scene/Walking.h"
#include "scene/dancer/DancerGauges.h"
#include "scene/dancer/HandTrails.h"
#include "scene/dancer/PatternCursor.h"
#include "scene/dancer/PopLabel.h"
#include "system/render/BillboardSet.h"

/// One player on the stage of a play screen, with their pet or baby. It judges nothing and sends nothing. A loader
/// thread may set one up; afterwards it is the main thread's. What needs a model or a bone that is absent does nothing.
///
/// Each frame: UpdateMotion, UpdatePlacement, ContinueIdle, UpdateCompanionIdle, UpdateHandTrails, UpdateEffects; and
/// DrawHandTrails with the 3D scene.
class CStageDancer : public DancerGauges {
public:
    static constexpr uint8_t kRandomMotion = 255;
    static constexpr uint8_t kNoStyle = 255;
    static constexpr size_t kCaptureMarkCount = 6;

    /// The caller links the models into the scene.
    CStageDancer(bool male, std::unique_ptr<CAvatar> avatar, std::unique_ptr<CAvatar> companion = {});
    virtual ~CStageDancer();

    // The model.

    /// Puts `avatar` where the dancer's model was, in the scene too; the effects, the trails and the name follow its
    /// bones from then on, and it takes up the dance where the old one left it, or rests. Null changes nothing.
    void ReplaceAvatar(std::unique_ptr<CAvatar> avatar);
    /// The dancer is rebuilt in preset outfit `outfit` on that outfit's own skeleton and moves in its style. False,
    /// with nothing changed, for an outfit without a skeleton.
    bool WearPresetOutfit(uint8_t outfit);

    // Dance moves. Loading ends the current move and leaves the default pack selected.

    void LoadRandomDancePatterns();
    /// Empties the other two tables. Null unless `difficulty` is 0 to 2.
    CMotionTable* LoadDancePattern(uint8_t difficulty, uint8_t index);
    /// Nothing plays until the next step or seek. The group must last while it is danced.
    void SetDancePattern(const MotionGroup* group, float seconds) { m_pattern = {group, 0, seconds}; }
    const PatternCursor& GetDancePattern() const { return m_pattern; }
    void SetPetDancePattern(const MotionGroup* group, float seconds) { m_companionPattern = {group, 0, seconds}; }
    void StepDancePattern();
    void StepPetDancePattern();
    void SeekDancePattern(float seconds);
    void SeekPetDancePattern(float seconds);
    /// Sets the move and starts it at once.
    void StartDancePattern(const MotionGroup* group, float seconds) {
        SetDancePattern(group, seconds);
        StepDancePattern();
    }
    void StartPetDancePattern(const MotionGroup* group, float seconds) {
        SetPetDancePattern(group, seconds);
        StepPetDancePattern();
    }
    /// Sets the move and joins it `at` seconds in, where it would have got to.
    void JoinDancePattern(const MotionGroup* group, float seconds, float at) {
        SetDancePattern(group, seconds);
        SeekDancePattern(at);
    }

    // Other motions.

    /// Starts what follows a motion that has ended, as the kind of room that the game is played in has it.
    void UpdateMotion(RoomMode roomKind);
    void PlayIdle();
    /// True when the motion had ended and the idle has begun.
    bool PlayIdleIfEnded();
    void ContinueIdle();
    void UpdateCompanionIdle(const CPlayerInfo& player);
    /// These three are refused until the last of them has given way to an idle or a walk.
    void PlayEntrance(uint8_t index);
    void PlayMascotEntrance(uint8_t index);
    void PlayMascotResult(uint8_t value);
    void EndSpecialMotion();
    /// The pet, unless `petCode` is 0, joins in.
    void PlayListMotion(uint8_t list, uint8_t index, int32_t petCode, uint8_t level);
    void PlayOnce(const MotionPtr& motion);
    void PlayLooped(const MotionPtr& motion);
    void ClearMotionEnded() { m_bMotionEnded = false; }
    bool IsMotionEnded() const { return m_bMotionEnded; }
    void StopAvatarItemEffects();

    // Key sequences. `tempo` is the song's beats per minute over 120.

    void PlayVQMotion(const MotionPtr& motion, uint32_t startMs, float tempo);
    void PlayVQMissMotion(float tempo);
    void PlayVQIdle();
    /// The list of the resting motions in the dancer's style.
    int GetIdleList() const;
    void PlayPetVQMotion(const CPlayerInfo& player, const MotionPtr& motion, uint32_t startMs, float tempo);
    void PlayPetVQMissMotion(const CPlayerInfo& player, float tempo);
    void PlayPetVQIdle(const CPlayerInfo& player);

    // Walking and placement.

    void SetFacing(WalkDirection direction) { m_fFacing = FacingOf(direction, m_fFacing); }
    void StartWalk(WalkDirection direction);
    /// Says where the walk ends; at once, if that is not ahead.
    void UpdateWalk(const Vec3& target);
    static void ClampToStage(Vec3& position);
    /// Eases the offset back to nothing.
    void StartOffsetBlend() { BlendOffsetTo({}); }
    void UpdatePlacement();
    /// Over the head, in whole pixels. Both set m_fViewDepth.
    Vec2 GetScreenPosition();
    Vec2 GetCompanionScreenPosition(std::string_view bone);
    /// The pet modes' turns, each move a hop: a bar that the pet dances on its own brings it before its owner
    /// (m_bHopBack), and the owner's next judged bar sends it behind (m_bHopOut), where it stays until its next turn.
    void StartPetTurn();
    void EndPetTurn();
    void EndCompanionHop() { m_bHopOut = m_bHopBack = false; }

    // Effects. Showing what is shown already does nothing.

    /// The constructor does it; needed again only if a model is replaced.
    void FindBodyBones();
    void UpdateEffects();
    void ShowTeamRing();
    void ShowRing(int kind);
    void HideTeamRing() { Hide(Fx::Ring); }
    void ShowBodyStars() { Show(Fx::Stars); }
    void HideBodyStars() { Hide(Fx::Stars); }
    void ShowSmoke() { Show(Fx::Smoke); }
    void HideSmoke() { Hide(Fx::Smoke); }
    void ShowSmokeCloud() { Show(Fx::SmokeCloud); }
    void HideSmokeCloud() { Hide(Fx::SmokeCloud); }
    void ShowCaptureEffect() { Show(Fx::Capture); }
    void HideCaptureEffect() { Hide(Fx::Capture); }
    void ShowCaptureFailEffect() { Show(Fx::CaptureFail); }
    void HideCaptureFailEffect() { Hide(Fx::CaptureFail); }
    void ShowCaptureMark() { Show(Fx::CaptureMark); }
    void HideCaptureMark() { Hide(Fx::CaptureMark); }
    void ShowCaptureMarkAt(size_t index);
    void HideCaptureMarkAt(size_t index);
    void ShowHealEffect() { Show(Fx::Heal); }
    void HideHealEffect() { Hide(Fx::Heal); }
    void ShowPetSkillEffect(const CPlayerInfo& player) { Show(PetSkillOf(player)); }
    void HidePetSkillEffect(const CPlayerInfo& player) { Hide(PetSkillOf(player)); }
    /// Level 0 to 4. It restarts a burst that is running.
    void ShowComboEffect(int level);
    void ShowFinishEffect();

    // The monster hunt's labels over the companion.

    void CreateCaptureLabels();
    void CreateCriticalLabel();
    /// 0 is success and 1 failure.
    void ShowCaptureResult(int which);
    void ShowCriticalLabel() { m_criticalPop.Show(m_criticalLabel); }

    // Hand trails; see FindHandTrailLook.

    void InitHandTrails(TextureHandle texture, uint8_t kind);
    void UpdateHandTrails();
    void ResetHandTrails() { m_trails.Reset(); }
    void DrawHandTrails() const;

    // Read and written by the play screens.

    std::unique_ptr<CAvatar> m_pAvatar;
    std::unique_ptr<CAvatar> m_pCompanion;
    std::unique_ptr<CSceneNode> m_pAltModel;       ///< The body in a pet dance.
    std::unique_ptr<CBillboardSet> m_pBillboards;  ///< The picture over the head.
    Billboard* m_pHeadBillboard = nullptr;
    CtlHandle<> m_pNameWindow;
    CtlHandle<> m_pInfoGroup;                     ///< It and each of its children are kept at the head.
    std::array<CMotionTable, 3> m_pPatternTable;  ///< Easy, normal, hard.
    uint8_t m_nPatternPick = 0;
    PatternCursor m_pattern, m_companionPattern;
    float m_fEntryStart = 0, m_fEntryEnd = 0;

    bool m_bMale;
    Team m_nTeam = Team::Free;
    uint8_t m_byGroup = 0;  ///< 0 or 1: the player's group in a match, whose second ranks after the first.
    int32_t m_nCompanionCode = 0;
    uint8_t m_nCompanionLevel = 255;
    int32_t m_nBabyKind = 0;
    uint8_t m_nMotionStyle = kNoStyle;  ///< The player's motion style; 0 to 4 are the preset outfits.
    bool m_bStyleFly = false, m_bStyleRide = false, m_bStyleWheel = false, m_bStyleRunA = false, m_bStyleRunB = false;
    bool m_bCompanionFly = false;

    Vec3 m_vBasePos, m_vOffset, m_vRestOffset;
    float m_fFacing = 0;  ///< Degrees.
    float m_fViewDepth = 0;
    float m_fWalkSpeed = 3;
    float m_fLiftHeight = 15;
    WalkDirection m_nWalkDir = WalkDirection::Down;
    bool m_bWalking = false;
    bool m_bSpecialMotion = false;
    bool m_bIdleLocked = false;
    bool m_bTrailsHidden = false;
    /// A replay sets both as its song's dance begins; the closing motions clear them.
    std::array<bool, 2> m_abDancing{};
    bool m_bLiftDancer = false, m_bLiftCompanion = false;
    bool m_bRestoreLift = false;  ///< The next idle lifts both again.
    bool m_bHopOut = false, m_bHopBack = false;
    uint32_t m_nHopTime = 0;
    bool m_bPetBack = false;  ///< The pet has had its turn; the owner's next bar ends it.

private:
    /// In the order in which they are placed.
    enum class Fx {
        Heal,
        Ring,
        Stars,
        Smoke,
        SmokeCloud,
        Capture,
        CaptureFail,
        CaptureMark,
        FirstMark,
        PetSkillLow = FirstMark + kCaptureMarkCount,
        PetSkillMid,
        PetSkillHigh,
        Combo,
        Finish,
        Lift,
        Count
    };
    static constexpr size_t kFxCount = static_cast<size_t>(Fx::Count);
    struct FxLook;

    static Fx PetSkillOf(const CPlayerInfo& player);
    FxLook LookOf(Fx effect) const;
    CEffectHandle& HandleOf(Fx effect);
    void Show(Fx effect, std::optional<int> kind = {});
    void Hide(Fx effect);
    void Place(Fx effect, const FxLook& look);

    static bool HasEnded(const std::unique_ptr<CAvatar>& model);
    std::optional<RetargetPair> FromFemale() const;
    static std::optional<RetargetPair> FromFemaleToPet(int32_t petCode);
    bool HasHumanPet() const;
    void LoadPatternFiles(const std::array<std::optional<int>, 3>& picks);
    void PlayClip(const PatternClip& clip, bool blend);
    void PlayPetClip(const PatternClip& clip, bool loop);
    int GetWalkList() const;
    void PlayRandom(int list, bool loop);
    void RestIn(int list);
    /// The resting motions of the dancer's style.
    int GetRestList() const;
    void RestAfterPattern(bool withCompanion);
    void PlaySpecial(const MotionPtr& motion);
    void RestoreLift();

    void BlendOffsetTo(const Vec3& offset) { m_blend = {m_vOffset, offset, 1}; }
    void StepWalk();
    void EndWalkAt(const Vec3& target);
    Vec3 GetCompanionPlace() const;
    Vec2 ProjectAbove(const Bone* bone, float height);

    OffsetBlend m_blend;
    uint32_t m_nWalkTime = 0;
    std::optional<Vec3> m_vWalkTarget;
    bool m_bMotionEnded = false;

    const Bone *m_pBoneBip01 = nullptr, *m_pBonePelvis = nullptr, *m_pBoneSpine1 = nullptr;
    const Bone *m_pCompanionBip01 = nullptr, *m_pCompanionSpine = nullptr;
    std::array<CEffectHandle, kFxCount> m_effects;
    std::array<bool, kFxCount> m_effectShown{};
    int m_nComboLevel = 0;
    CHandTrails m_trails;

    CtlHandle<> m_captureAnchor, m_captureSuccess, m_captureFail, m_criticalLabel;
    CPopLabel m_capturePop{5}, m_criticalPop{0};
};

/// The dancer of the key-sequence mode.
class CStageDancerVQ final : public CStageDancer {
public:
    using CStageDancer::CStageDancer;

    int32_t m_nNotePoints = 0, m_nPetSkillPoints = 0;  ///< Both are also part of the score.
};
