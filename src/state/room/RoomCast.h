#pragma once

#include <memory>
#include <span>

#include "2DControl/dialog/UiScope.h"
#include "avatar/AvatarBuilder.h"
#include "net/msg/RoomGame.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/StageScene.h"
#include "system/render/Camera.h"
#include "system/render/Light.h"

namespace Ctl2D {
class CCtlLabel;
class CCtlStatic;
}  // namespace Ctl2D

/// How far the spectators' view may roam over the room, and where it starts.
struct SpectatorView {
    static constexpr float kLeft = -300, kRight = 258, kFront = -70, kBack = 70;
    static constexpr float kSpeedPerMs = 0.02f * 3;
    static constexpr Vec3 kStart{-44, -35, -31};

    /// Moves the view for `elapsedMs` in `direction`; a value that is no direction moves nothing. Then clamps it.
    static Vec3 Move(Vec3 view, uint8_t direction, uint32_t elapsedMs);
    static Vec3 ClampViewPosition(Vec3 view);
};

/// Where each spectator place stands; the seats' players stand where the server says.
Vec3 SpectatorPosition(size_t place);

/// A player's figure in a room, on the stage and in its seat's portrait alike: in a preset outfit, on that outfit's own
/// skeleton; anyone else, and a style that has no outfit of its own, dressed from the record with `options`.
std::unique_ptr<CAvatar> CreateRoomFigure(const CPlayerInfo& player, const DressOptions& options = {});

/// The frame of the small family emblems that a head shows: the family's emblem, or the list's last frame, which
/// stands for none, when the player is no family's member or its emblem is not in the list.
size_t EmblemFrameOf(bool member, int16_t emblem, size_t frames);
/// The frame of the plant tips that badge 0 to 3 of a head shows, nothing while its tip is not set.
std::optional<size_t> PlantTipFrameOf(size_t badge, const PlantTips& tips);

/// What the rooms' casts differ in.
struct CastOptions {
    /// As in the match rooms, each head shows the family's emblem and four badges of the plant tips too.
    bool headMarks = false;
    /// As in the game room, every figure's trails, timed action effect and cloud sparkles are stepped each frame.
    bool figureTrails = false;
    /// As in the match rooms, a new figure takes the switches of only some of its player's display flags; the game
    /// room's takes them all.
    bool fewSwitches = false;
    /// The stage match: its first seat holds the mascot, which idles in the mascot's own motions, and its figures
    /// stand and take their switches a little differently.
    bool stageMatch = false;
};

/// What a seat's figure does each frame after it has moved and been placed, in order.
enum class SeatStep { Motions, PetExpression };
std::span<const SeatStep> SeatStepsOf(const CastOptions& options, size_t seat);
/// The display flags whose switches a new figure takes, where it takes only some.
Features NewFigureSwitches(const CastOptions& options);

/// Why a figure is dressed again: its player's dress has changed, or the server asks for it with a new look.
enum class RedressCause { Outfit, Look };

/// Everyone in a waiting room as a figure on the room's stage: the models, the name, level and title over each head,
/// the speech bubbles of the seats, and the own figure's walks, which the server passes on to the others. A
/// spectator's arrow keys move the view instead. Main thread.
class CRoomCast final : public CUiComponent {
public:
    explicit CRoomCast(CUiScope& screen) : CUiComponent(screen) {}
    ~CRoomCast() override;

    /// Builds the stage, the camera, the light and the overhead windows, then the figures of every place.
    void Build(const CastOptions& options);
    /// Builds the figures of the places that have a player and none yet; places the seats' players where they stand.
    void BuildActors();
    /// For a player who has entered or moved.
    void Rebuild(size_t place);
    /// Dresses an existing figure anew from its player's record; the figure stays, and with it its place and the
    /// motion that it plays. A place without a figure of that player has nothing to dress.
    void Redress(size_t place, RedressCause cause);
    void Remove(size_t place);
    /// The camera again, as it is when the screen opens; for a player who moves between a seat and the spectators.
    void ResetCamera();

    /// Of the overhead nickname and level.
    void SetTeamColor(size_t place, Team team);
    /// Shows the player's current pet beside them, or takes it away.
    void UpdatePet(size_t place, bool show);
    void SetTitle(size_t place, uint8_t title, bool bold);

    CSceneActor* GetActor(size_t place) const { return place < kPlaceCount ? m_actors[place].get() : nullptr; }
    CSceneActor* GetOwnActor() const;

    /// From now on the keys come as the key events of `catcher`, as the match rooms have them, instead of being read
    /// from the keyboard each frame, as the game room does.
    void HearKeysFrom(const CtlHandle<>& catcher);

    /// Whether the player is typing a line of chat, which the arrow keys then belong to.
    std::function<bool()> m_isTyping = [] { return false; };
    /// Whether the screen is on its way out, when the seats' figures start no new idle motions.
    std::function<bool()> m_isLeaving = [] { return false; };

    /// A figure was clicked: with the right button (a player's menu) or twice with the left one.
    CDelegateList<size_t> OnFigureMenu;
    CDelegateList<size_t> OnFigureDoubleClick;
    /// A pet was clicked with the right button.
    CDelegateList<size_t> OnPetMenu;

private:
    struct Overhead {
        CtlHandle<Ctl2D::CCtlStatic> anchor;
        CtlHandle<Ctl2D::CCtlLabel> name, level, title, arrow;
        CtlHandle<Ctl2D::CCtlLabel> emblem;
        std::array<CtlHandle<Ctl2D::CCtlLabel>, 4> badges;
    };

    void Update() override;
    void CreateOverheads(bool headMarks);
    void ShowOverhead(size_t place);
    void ShowHeadMarks(Overhead& head, const CPlayerInfo& player) const;
    void Place(size_t place);
    /// A seat's figure whose motion has ended stands in a new one, once.
    void UpdateIdleMotions();
    void PlayIdleMotion(size_t seat, CAvatar& avatar, const CPlayerInfo& player);
    void UpdateActors();
    void UpdateTrails(CSceneActor& actor, const CPlayerInfo* player);
    void UpdateKeys();
    void OnKeyDown(int key);
    void OnKeyUp(int key);
    /// While the keys come as events: the key up that the room did not hear.
    void LetGoOfUnheldArrow();
    /// A seat's player walks that way, a spectator's view moves.
    void PressArrow(uint8_t direction);
    /// `arrow`: the direction of the key let go, if it is an arrow.
    void ReleaseKey(std::optional<uint8_t> arrow);
    void UpdateOwnWalk();
    void StartOwnWalk(uint8_t direction);
    void StopOwnWalk();
    void ReportWalk(uint8_t direction, uint8_t kind);
    void UpdateView();
    void ApplyViewPosition(const Vec3& previous);
    void SortDrawOrder();
    void OnWalkBC(const WalkNotice& notice);
    void OnActionAck(const ActionAck& ack);
    void OnActionBC(const ActionNotice& notice);
    /// The figure at `place` plays a chat motion that the server has answered.
    void PlayAction(size_t place, uint8_t action);
    void OnPetChatAck(const PetWordAck& ack);
    void OnPetChatBC(const PetWordNotice& notice);
    void OnPetStatusAck(const PetStatusAck& ack);
    void QueueActorEventA(size_t place) { m_actorEventsA.push_back(place); }
    void QueueActorEventB(size_t place) { m_actorEventsB.push_back(place); }
    void QueueActorEventC(size_t place) { m_actorEventsC.push_back(place); }
    /// The nearest of the figures clicked in this frame hears the click.
    void ProcessActorClicks();
    void ApplyWalkState(size_t place);

    std::unique_ptr<CStageScene> m_pStage;
    std::unique_ptr<CCamera> m_pCamera;
    std::unique_ptr<CLight> m_pLight;  ///< Lent to the scene's root, which the screen may clear first.
    std::array<std::unique_ptr<CSceneActor>, kPlaceCount> m_actors;
    std::array<const CPlayerInfo*, kPlaceCount> m_players{};  ///< Whose figure each is.
    std::array<Overhead, kPlaceCount> m_overheads;
    std::array<CtlHandle<Ctl2D::CChatBubble>, kSeatCount> m_bubbles;
    std::array<int, kPlaceCount> m_drawOrder{};
    /// Figures double-clicked and right-clicked this frame, and pets right-clicked.
    std::vector<size_t> m_actorEventsA, m_actorEventsB, m_actorEventsC;

    std::optional<uint8_t> m_walkDir;  ///< The arrow that the player holds.
    bool m_bWalkKeyDown = false;
    bool m_bPolledKeys = true;
    std::array<bool, 4> m_keysHeld{};  ///< As last read, while the keys are read each frame.
    bool m_bViewMoving = false;
    uint8_t m_nViewDir = 0;
    uint32_t m_nViewTime = 0;
    Vec3 m_vView = SpectatorView::kStart;
    CastOptions m_options;
};
