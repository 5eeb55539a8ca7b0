#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlStatic.h"
#include "scene/dancer/StageDancer.h"
#include "scene/stage/StageScene.h"
#include "state/common/PlayRecorder.h"
#include "state/play/Glide.h"
#include "state/play/PlayRules.h"
#include "system/render/TextureMgr.h"

class CPlayerInfo;

/// The stage of a play screen and a dancer for each seated player, keyed by room seat. The formation is data
/// (PlayRules.h): players start on their layout's spots, and in the free layout whoever leads glides to the front.
/// A screen's loader builds it under a CSceneMgr::Hold; the rest is the main thread's.
class CPlayCast {
public:
    static constexpr uint8_t kNoDancer = 255;

    /// The dancers are numbered in seat order. `seats` are the room's six seats, null where nobody sits. On a match's
    /// stage (`stageOutfits`) some items are not worn.
    CPlayCast(int32_t scene, TeamLayout layout, int leaderSlot, std::span<CPlayerInfo* const> seats,
              bool stageOutfits = false, StageSpots formation = {});
    /// The dancers on a stage that a loader has built already.
    CPlayCast(std::unique_ptr<CStageScene> stage, TeamLayout layout, int leaderSlot,
              std::span<CPlayerInfo* const> seats, bool stageOutfits = false, StageSpots formation = {});
    ~CPlayCast();

    /// How the names over the heads look: a play screen's, or a replay's, whose names stand higher and whose own player
    /// has the arrow picture over the name.
    enum class TagLook { Play, Replay };
    void SetTagLook(TagLook look) { m_tagLook = look; }
    /// How the windows over the heads are numbered and drawn: a play screen's, one for each dancer from the first,
    /// with the dancers' windows first; or a key-sequence replay's, one for each seat from the last, with the seats
    /// that have no dancer first. Before Link.
    enum class OverheadOrder { ByDancer, BySeat };
    void SetOverheadOrder(OverheadOrder order) { m_overheadOrder = order; }
    /// The drawing order of the interface's overlay windows, the last six of which are the heads': `depthOf` gives
    /// the view depth of a head window's dancer, or nothing for a window without one.
    static std::array<int, CQelUIMgr::kSubWindowCount> OverheadDrawOrder(
        OverheadOrder kind, const std::function<std::optional<float>(int)>& depthOf);
    /// Links the stage and the dancers into the scene, and shows each player's name over their head, with a mark over
    /// the own player's.
    void Link(size_t ownSlot);
    size_t Count() const { return m_members.size(); }
    CStageDancer& Dancer(size_t index) { return *m_members.at(index).dancer; }
    uint8_t SlotOf(size_t index) const { return m_members.at(index).slot; }
    Team TeamOf(size_t index) const { return m_members.at(index).team; }
    /// The player's name as it was when the cast was seated.
    const std::string& NameOf(size_t index) const { return m_members.at(index).name; }
    /// kNoDancer for a seat without one, and for a number that is no seat.
    uint8_t GetDancerIndex(size_t slot) const;
    CStageDancer* DancerOfSlot(size_t slot);
    std::array<int, 3> GetLeadSlots() const { return m_leadSlots; }
    TeamLayout GetLayout() const { return m_layout; }
    /// The free layout's spots for this many dancers, the front spot first.
    std::span<const Vec3> FreeSpotsOf(size_t dancers) const { return m_formation.free(dancers); }

    /// The end of the game: the winner's dancers (the leader, or in team play the team of the best leader) cheer, the
    /// others are downcast, and then everyone rests. `itemBattle` has cheers of its own.
    void Celebrate(bool itemBattle);
    /// From Celebrate until EndCelebration.
    bool IsCelebrating() const { return m_bCelebrating; }
    /// Once every dancer's motion of the celebration has ended; a dancer without an avatar has none to wait for.
    bool HasCelebrated() const;
    /// The dancers dance again, as a replay of the game has them.
    void EndCelebration() { m_bCelebrating = false; }

    /// Shows expression `code` (0 to 8: misses, then combos) over a seat's dancer for a while; another code does
    /// nothing.
    void ShowExpression(size_t slot, uint16_t code);
    /// The expression that a bonus gives: 1 laugh, 2 cry, 3 happy, 4 surprise; another kind shows none.
    void ShowBonusExpression(size_t slot, uint8_t kind);
    /// The picture over a seat's dancer that shows the expressions; null without a dancer.
    const Ctl2D::CCtlStatic* ExpressionOf(size_t slot) const;

    /// Every dancer starts the first move of `table`, in its own length.
    void StartFirstMove(const CMotionTable& table);

    /// Turns each seat's dancer to its facing in degrees; a seat without one keeps its own.
    void Face(std::span<const std::optional<float>> facingBySlot);

    /// A replay's recorded entrance or combo burst shows on its seat's dancer; other kinds do nothing.
    void ReplayEffect(const PlayEvent& event);

    /// A player has left: the dancers after theirs move down one index.
    void Remove(size_t slot);
    /// Every dancer whose life has run out falls out of the song; returns how many are still in it.
    size_t MarkFallen();
    /// How many dancers are still in the song.
    size_t CountInSong() const;

    CStageScene& Stage() { return *m_pStage; }
    /// Each frame: the stage, the leader's glide, the dancers' motion, placement, trails and effects.
    void Update(RoomMode roomKind);
    /// The front spot goes to the dancer with the strictly highest score who is not out; one change at a time.
    void UpdateLeader(std::optional<uint8_t> forcedLeader = {});
    void DrawTrails() const;

    /// Told of every dancer that the leader's glide sends to a new place.
    std::function<void(uint8_t slot, const Vec3& target)> m_onMove;
    /// When set, it goes on with a dancer's motion each frame, by its seat, in place of the dance patterns: the
    /// key-sequence games dance no patterns.
    std::function<void(uint8_t slot, CStageDancer& dancer)> m_stepMotion;

private:
    struct Member {
        uint8_t slot = 0;
        Team team = Team::Free;
        uint8_t row = 0;
        std::string name;
        std::unique_ptr<CStageDancer> dancer;
        CTextureRef trailTexture;                                        ///< Of the player's trail item.
        std::unique_ptr<Ctl2D::CCtlLabel> overhead, nameLabel, ownMark;  ///< The window at the head holds the others.
        std::unique_ptr<Ctl2D::CCtlStatic> expression;
        int window = -1;                          ///< The overlay window of the things at the head.
        std::optional<uint32_t> expressionStamp;  ///< While one is shown.
        bool celebrated = false;                  ///< Its celebration's motion has ended.
    };
    /// The new leader goes to the front spot and the old one to where the new one stood.
    struct Glide {
        uint8_t newLeader = 0;
        std::optional<uint8_t> oldLeader;
        StageGlide front, back;
    };

    void StepGlide(size_t row);
    void ShowExpressionPicture(size_t slot, std::string_view picture);
    void InitTrails(std::span<CPlayerInfo* const> seats);
    /// The names over the heads are drawn in the order of their dancers' view depth.
    void SortOverheadWindows() const;

    std::unique_ptr<CStageScene> m_pStage;
    std::vector<Member> m_members;
    TeamLayout m_layout;
    StageSpots m_formation;
    std::array<int, 3> m_leadSlots{-1, -1, -1};
    std::array<std::optional<Glide>, 3> m_glides;
    bool m_bCelebrating = false;
    TagLook m_tagLook = TagLook::Play;
    OverheadOrder m_overheadOrder = OverheadOrder::ByDancer;
};
