#pragma once

#include <memory>

#include "2DControl/controls/ChatBubble.h"
#include "avatar/Avatar.h"
#include "avatar/motion/MotionDb.h"
#include "data/chat/ChatActor.h"
#include "scene/actor/ActorEffects.h"
#include "scene/actor/Follower.h"
#include "scene/actor/MoodSign.h"
#include "scene/actor/MotionStyles.h"
#include "sound/SoundPlayer.h"

class CPlayerInfo;
struct CBabyInfo;
struct CPetInfo;
struct PetTrick;
struct UIEvent;

/// Where a figure is on the screen.
struct ScreenFigure {
    Rect rect;
    float depth = 0;  ///< Smaller is nearer.
    bool hover = false;
};

/// What the server has said of how a companion feels. Setting `requested` shows it once.
struct CompanionMood {
    int32_t moodA = 0, moodB = 0;
    int16_t tiredness = 0;  ///< A baby's.
    bool requested = false;
};

/// A player's figure in a room or a house, with their pet, baby and elf. The screen links the models into the scene
/// (GetAvatar, GetPetAvatar and so on; a model leaves it by itself when it goes) and calls, each frame:
///
///     UpdateEffects, UpdateMovement, Update
///     UpdateMotions and UpdateElfMotion or, while m_bHeldByScreen, UpdatePetMotion, UpdateBabyMotion and UpdateElf
///     UpdatePetExpression, UpdateBabyExpression, UpdateHandTrail, UpdateItemTrail, UpdateTimedEffect
///     UpdateMouseHover, while no dialog is open
///
/// A screen's loader may create and place one; afterwards it is the main thread's. What is missing is passed over.
class CSceneActor final : public IChatActor {
public:
    /// The record and the mask must outlive the actor.
    CSceneActor(CPlayerInfo& player, std::unique_ptr<CAvatar> avatar, const CWalkMask* mask, int32_t scene);
    ~CSceneActor();

    /// Places the models, the overhead windows and, for the own actor, the camera.
    void Update();
    /// Brings the companions along. A walk goes on.
    void SetPosition(const Vec3& position);
    const Vec3& GetPosition() const { return m_vPosition; }
    void SetModelScale(float x, float y, float z);
    void CreateCustomerModel(int index);

    // Each may be null.
    CAvatar* GetAvatar() const { return m_pAvatar.get(); }
    CAvatar* GetPetAvatar() const { return m_pet.model.get(); }
    CAvatar* GetBabyAvatar() const { return m_baby.model.get(); }
    CAvatar* GetElfAvatar() const { return m_elf.model.get(); }
    CAvatar* GetCustomerAvatar() const { return m_pCustomer.get(); }

    // Walking.

    /// Starts a walk, or steers the one that is under way.
    void StartWalk(WalkDirection direction);
    /// Ends the walk: at `point` if that lies ahead, otherwise at once.
    void UpdateWalk(const Vec3& point);
    void UpdateMovement();
    void SetFacing(WalkDirection direction) { m_fFacing = FacingOf(direction, m_fFacing); }
    bool IsWalking() const { return m_bWalking; }
    /// Starts no motion.
    void SetWalking();
    bool IsWalkable(const Vec3& point) const { return m_floor.IsWalkable(point); }
    bool IsOnWalkableGround() const { return IsWalkable(m_vPosition); }

    // Motions.

    /// Stands, if the last motion has ended.
    void PlayIdle();
    /// Ends actions, holds and locks with their motions, and now and then varies the stand. Only the actor's own
    /// variation is followed by the stand again: any other motion that ends is the screen's to follow.
    void UpdateMotions();
    /// Keeps the actor in place until its motion ends.
    void LockPose();
    void UnlockPose() { m_bPoseLocked = false; }
    bool IsPoseLocked() const { return m_bPoseLocked; }
    bool IsAtSeat() const { return m_bAtSeat; }
    void SetAtSeat(bool atSeat) { m_bAtSeat = atSeat; }

    // Actions. One at a time: an actor that is held, acting or locked refuses them.

    void PlayAction(size_t action, bool male);
    void PlayEmote(size_t emote, bool male);
    void DoChatEmote(std::string_view text) override;
    void DoChatCommand(std::string_view text) override;
    bool IsActionLocked() const override { return m_bActionPlaying; }
    uint32_t GetLastActionTime() const override { return m_nLastActionTime; }

    // Overhead windows and the mouse.

    /// Set m_bOwn first: only the own actor's bubble can be typed into.
    void AttachNameWindow(Ctl2D::CChatBubble& window);
    void ShowChatBubble(std::string_view text) override;
    void FocusBubble() override;
    /// Whole pixels; (0, 0) without the model or its head.
    Vec2 GetHeadScreenPosition();
    Vec2 GetPetHeadScreenPosition();
    Vec2 GetBabyHeadScreenPosition();
    /// As of the last time that the head's position was asked for.
    const ScreenFigure& GetFigure() const { return m_figure; }
    const ScreenFigure& GetPetFigure() const { return m_pet.figure; }
    /// A listener may delete the actor.
    void UpdateMouseHover();

    CDelegateList<CSceneActor&> onBothDoubleClick;  ///< The left button, over the actor and the pet at once.
    CDelegateList<CSceneActor&> onActorClick;       ///< The right button.
    CDelegateList<CSceneActor&> onActorRelease;     ///< The left button.
    CDelegateList<CSceneActor&> onPetClick;         ///< The right button.

    // Companions. After a change: Release, Set, Create, and link the new model.

    void CreatePet();
    void CreateBaby();
    void CreateElf();
    /// Also makes it the player's current one.
    void SetPet(const CPetInfo& pet);
    void SetBaby(const CBabyInfo& baby);
    void ReleasePet() { m_pet.Release(); }
    void ReleaseBaby() { m_baby.Release(); }
    void ReleaseElf();
    /// Takes down the companion's expression.
    void CreatePetLabel() { m_pet.ClearSign(); }
    void CreateBabyLabel() { m_baby.ClearSign(); }
    void SetLabelsVisible(bool visible);
    void UpdatePetMotion();
    void UpdateBabyMotion();
    void UpdateElf();
    void UpdateElfMotion();
    void UpdatePetExpression();
    void UpdateBabyExpression();

    // Effects; see CActorEffects.

    void ShowAura(int kind, bool spin) { m_effects.ShowAura(kind, spin); }
    void HideAuras() { m_effects.HideAuras(); }
    /// For one item the actor plays a motion instead, and enables the screen layer when that is over.
    void ShowStatusEffect(int32_t code);
    void ShowAngelEffect(int number) { m_effects.ShowAngel(number); }
    void UpdateEffects();
    void UpdateHandTrail() { m_effects.UpdateHandTrail(); }
    void UpdateItemTrail();
    void UpdatePelvisSparkles(size_t count);
    void UpdateTimedEffect() { m_effects.UpdateTimedEffect(); }
    const CActorEffects& GetEffects() const { return m_effects; }

    // Written by the screens.

    std::string m_szName;
    bool m_bOwn = false;
    WalkDirection m_nWalkDir;
    float m_fFacing = 0;  ///< Degrees.
    MotionStyles m_styles;
    OffsetBlend m_blend;
    bool m_bWalkRequest = false;   ///< A walking key is held. Starting and ending a walk clear it.
    bool m_bHeldByScreen = false;  ///< The screen plays a motion of its own; cleared when that ends.
    bool m_bNoLift = false;
    bool m_bLowAngel = false;        ///< Outside the houses, the angel then hovers at the shoulder.
    uint32_t m_nLastActionTime = 0;  ///< On the normal timer.
    CompanionMood m_petMood, m_babyMood;
    UiHandle<Ctl2D::CCtlBase> m_extraWindow;  ///< Follows the head, as the name window does.

private:
    /// A pet or a baby.
    struct Companion {
        void Adopt(std::unique_ptr<CAvatar> avatar, std::string_view name);
        void Release();
        void ClearSign();

        std::unique_ptr<CAvatar> model;
        CompanionFollower follower;
        bool placePending = true;
        bool positionValid = false;
        bool busy = false;  ///< It is carrying out a command.
        ScreenFigure figure;
        std::optional<CMoodSign> sign;
        std::unique_ptr<Ctl2D::CCtlLabel> label;
    };

    enum class ElfMode { Hover, Follow, WanderLeft, WanderRight, Gesture };
    struct Elf {
        bool Exists() const { return model || effect.GetKind() >= 0; }

        std::unique_ptr<CAvatar> model;
        OwnedEffect effect;  ///< The elf itself, if it has no model.
        OwnedEffect modelEffect;
        CompanionFollower follower;
        Vec3 offset;  ///< From the actor.
        ElfMode mode = ElfMode::Hover;
        bool modeChanged = false;
        uint32_t modeTime = 0, modePeriod = 0, wanderTime = 0;
    };

    // SceneActor.cpp
    void PlaceAvatar();
    void FollowWithCamera();
    void MoveOverheadWindows();
    void OnMouseEvent(const UIEvent& event);
    void OnChatText(const std::string& text);

    // ActorWalking.cpp
    static bool HasEnded(CAvatar* model);
    void PlayChoice(MotionChoice choice, bool loop = true);
    void ResetActionState();
    void EndAction();
    void EndWalk(MotionChoice stand);
    void UpdateStanding();

    // ActorActions.cpp
    bool IsFree() const;
    void BeginAction();
    bool Act(MotionPtr motion, bool blend = true);
    void PlayVoice(size_t emote);
    void PlayPetTrick(const CPetInfo& pet, const PetTrick& trick);
    bool CommandPet(const CPetInfo& pet, int action);
    void OccupyPet();

    // ActorCompanions.cpp
    const CBabyInfo* GetBaby() const;
    void PlayPetMotion(bool running);
    void PlayBabyMotion(BabyList list);
    bool IsSecondCompanion(const Companion& companion) const;
    /// Where the companion goes, from the actor, and where it is put when the actor is.
    Vec3 PlaceOf(const Companion& companion, bool walking) const;
    Vec3 StartOf(const Companion& companion) const;
    void PutBehind(Companion& companion);
    void StartFollowing();
    void PlacePendingCompanions();
    void UpdateCompanions();
    std::optional<WalkDirection> GetStandingDirection() const;
    bool Follow(Companion& companion);
    void UpdatePetFollow();
    void UpdateBabyFollow();

    // ActorElf.cpp
    void PlayElfMotion(ElfList list, bool loop = true);
    void PlaceElf(float effectAngle = 0);
    void UpdateElfFollow();
    void ChooseElfMode();
    void WanderElf(float sign);

    CPlayerInfo& m_player;
    bool m_bMale;
    ActorFloor m_floor;
    std::unique_ptr<CAvatar> m_pAvatar;
    std::unique_ptr<CAvatar> m_pCustomer;
    CActorEffects m_effects;
    CSoundPlayer m_voice;

    Vec3 m_vPosition, m_vLastPosition, m_vOffset;
    bool m_bWalking = false;
    std::optional<Vec3> m_vWalkTarget;
    uint32_t m_nWalkTime = 0;

    bool m_bActionPlaying = false;
    /// The actor's own variation of its stand plays, to be followed by the stand again.
    bool m_bIdleVariation = false;
    bool m_bScreenLocked = false;  ///< The screen layer waits for the action's end.
    bool m_bPoseLocked = false;
    bool m_bAtSeat = false;

    Companion m_pet, m_baby;
    size_t m_nCompanionSide = 0;
    Elf m_elf;

    ScreenFigure m_figure;
    UiHandle<Ctl2D::CChatBubble> m_nameWindow;
    CLifetime m_lifetime;
};
