/*
 * Seats a dancer for each occupied seat and carries the cast through a game: names over the heads,
 * expressions, changes of leader and the celebration at the end. The constructor dresses and
 * places the dancers, Link then puts them into the scene and builds the controls at their heads,
 * and Update advances everything once a frame. UpdateLeader only decides on a change of place and
 * records a glide; Update carries that glide out step by step. Celebrate sets a flag that switches
 * Update from dancing to waiting for the end motions. The seat number stays a dancer's key
 * throughout, while its index in m_members shifts when someone leaves.
 */
#include "state/play/PlayCast.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/effects/AnimationEffect.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/motion/MotionLists.h"
#include "data/player/PlayerInfo.h"
#include "state/common/DrawOrder.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr int32_t kLifeMax = 1000, kPowerMax = 400;
/// The cheers and the disappointment at the end play slower than the dance.
constexpr float kCelebrationSpeed = 0.03f;

/// Names over the heads, by team: none, A, B, C.
constexpr Color kTeamNameColors[] = {0xFFFFFECF, 0xFFFFA500, 0xFF4FE400, 0xFF53C8FF};
constexpr int kNameFontHeight = 14;
constexpr Color kNameShadowColor = 0xFF2B2B2B;
/// Centred over the point above the head.
constexpr Rect kNameRect{-60, -24, 60, 0};
/// Above the own player's name.
constexpr Rect kOwnMarkRect{-10, -42, 10, -24};
constexpr Color kOwnMarkColor = 0xFFFEFF96;
/// A replay's names, and the arrow picture over the own one.
constexpr Rect kReplayNameRect{-50, -50, 50, 0};
constexpr Rect kReplayArrowRect{-10, -65, 10, -45};
constexpr std::string_view kArrowFolder = "Arrow\\", kArrowPicture = "arrow.an";

/// The animations of the expressions, by code, in the UI pack's folder.
constexpr std::string_view kExpressionFolder = "PlayingExp\\";
constexpr std::string_view kExpressions[] = {"Miss10.an",   "Miss20.an",   "Miss50.an",   "Miss100.an", "Combo50.an",
                                             "Combo150.an", "Combo350.an", "Combo550.an", "Combo800.an"};
/// A bonus's expressions, by kind from 1.
constexpr std::string_view kBonusExpressions[] = {"laugh.an", "cry.an", "happy.an", "surprise.an"};
// 96 wide and 48 high. Its bottom at -44 lies 2 above the top of kOwnMarkRect at -42, so on a play
// screen an expression leaves the own player's mark free.
constexpr Rect kExpressionRect{-48, -92, 48, -44};
/// An expression goes, once it has been shown for this long, when its last frame has been shown.
constexpr uint32_t kExpressionMs = 3000;
constexpr uint32_t kExpressionFrameMs = 200;
/// The hands' trails, by the player's trail item.
constexpr std::string_view kTrailPack = "Datas\\3DEft.bin";

}  // namespace

CPlayCast::CPlayCast(int32_t scene, TeamLayout layout, int leaderSlot, std::span<CPlayerInfo* const> seats,
                     bool stageOutfits, StageSpots formation)
    : CPlayCast(std::make_unique<CStageScene>(scene), layout, leaderSlot, seats, stageOutfits, std::move(formation)) {}

CPlayCast::CPlayCast(std::unique_ptr<CStageScene> stage, TeamLayout layout, int leaderSlot,
                     std::span<CPlayerInfo* const> seats, bool stageOutfits, StageSpots formation)
    : m_pStage(std::move(stage)), m_layout(layout), m_formation(std::move(formation)) {
    std::vector<StageSeat> seated;
    // Empty seats are skipped but the others keep their numbers: players in seats 0, 2 and 5 give
    // three entries with the slots 0, 2 and 5. Seats from kSeatCount on are ignored.
    for (size_t slot = 0; slot < seats.size() && slot < kSeatCount; ++slot) {
        if (seats[slot]) seated.push_back({static_cast<uint8_t>(slot), seats[slot]->m_byTeam});
    }
    // The layout is worked out from m_formation, since the parameter `formation` has been moved
    // from by now.
    const Seating seating = SeatPlayers(layout, seated, leaderSlot, m_formation);
    m_leadSlots = seating.leadSlots;

    // This scope lasts to the end of the constructor, so the one that InitTrails opens is nested
    // in it.
    const CPackScope pack(AvatarPack::kPlayers);
    for (const StartSpot& start : seating.spots) {
        // The pointer is not tested here: the spots must name only slots from `seated`, which
        // holds no null seat.
        const CPlayerInfo& player = *seats[start.slot];
        // The stage outfit goes onto a copy, so the seat's own player record keeps the equipment
        // it has.
        CPlayerInfo dressed = player;
        if (stageOutfits) dressed.m_anEquip = StageOutfit(player.m_anEquip, player.m_anBasePart);
        auto dancer = std::make_unique<CStageDancer>(player.IsMale(), CreateAvatar(dressed));
        dancer->m_nTeam = player.m_byTeam;
        dancer->m_byGroup = player.m_byGroup;
        dancer->m_nLifeMax = kLifeMax;
        dancer->m_nPowerMax = kPowerMax;
        dancer->m_vBasePos = start.spot;
        dancer->PlayIdle();
        m_members.push_back({start.slot, player.m_byTeam, start.row, player.m_szName, std::move(dancer)});
    }
    for (Member& member : m_members) member.dancer->LoadRandomDancePatterns();
    InitTrails(seats);
}

// `seats` must be the span that the cast was seated from, as it is indexed by each member's slot.
// A player whose trail item has no look gets neither a texture nor trails.
void CPlayCast::InitTrails(std::span<CPlayerInfo* const> seats) {
    const CPackScope pack(kTrailPack);
    for (Member& member : m_members) {
        const CPlayerInfo& player = *seats[member.slot];
        const std::optional<HandTrailLook> look = FindHandTrailLook(player.m_inEffect[BagPosition::HandTrail]);
        if (!look) continue;
        member.trailTexture = CTextureRef(CTextureMgr::Get().LoadTexture(look->texture));
        member.dancer->InitHandTrails(member.trailTexture, look->kind);
    }
}

CPlayCast::~CPlayCast() = default;

// The tag look and the overhead order are read here, so a later change of the look no longer
// reaches the labels, and the window numbers stay as they were given.
void CPlayCast::Link(size_t ownSlot) {
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    root.AddChild(m_pStage->GetNode());
    for (size_t i = 0; i < m_members.size(); ++i) {
        Member& member = m_members[i];
        if (member.dancer->m_pAvatar) root.AddChild(*member.dancer->m_pAvatar);
        if (member.dancer->m_pCompanion) root.AddChild(*member.dancer->m_pCompanion);
        member.dancer->ShowTeamRing();
        member.overhead = std::make_unique<Ctl2D::CCtlLabel>();
        member.overhead->Create("", {});
        member.nameLabel = std::make_unique<Ctl2D::CCtlLabel>();
        Ctl2D::CCtlLabel& label = *member.nameLabel;
        const bool replay = m_tagLook == TagLook::Replay;
        label.Create("", replay ? kReplayNameRect : kNameRect);
        label.SetText(member.name);
        // The mask keeps the index within the four colours: team value 2 reads entry 2, and a
        // value of 5 would read entry 1.
        label.SetTextColor(kTeamNameColors[static_cast<size_t>(member.team) & 3]);
        label.SetFontHeight(kNameFontHeight);
        label.SetBold();
        label.SetAlign(TextFlags::Center);
        label.SetShadow(OutlineKind::Thick, kNameShadowColor);
        // One overlay window for each dancer, which the play screens order by depth.
        member.overhead->AddChild(label);
        member.expression = std::make_unique<Ctl2D::CCtlStatic>();
        member.expression->Create("", kExpressionRect);
        member.expression->SetVisible(false);
        member.overhead->AddChild(*member.expression);
        if (member.slot == ownSlot && replay) {
            member.ownMark = std::make_unique<Ctl2D::CCtlLabel>();
            const CUIFolderScope folder(kArrowFolder);
            member.ownMark->Create(kArrowPicture, kReplayArrowRect);
            member.overhead->AddChild(*member.ownMark);
        } else if (member.slot == ownSlot) {
            member.ownMark = std::make_unique<Ctl2D::CCtlLabel>();
            member.ownMark->Create("", kOwnMarkRect);
            member.ownMark->SetText("▼");
            member.ownMark->SetTextColor(kOwnMarkColor);
            member.ownMark->SetFontHeight(kNameFontHeight);
            member.ownMark->SetAlign(TextFlags::Center);
            member.ownMark->SetShadow(OutlineKind::Thick, kNameShadowColor);
            member.overhead->AddChild(*member.ownMark);
        }
        // The number is stored because the index may change later. If dancer 1 leaves, dancer 2
        // gets index 1, but its name still hangs in window 2.
        member.window = static_cast<int>(m_overheadOrder == OverheadOrder::BySeat ? member.slot : i);
        if (auto* window = CQelUIMgr::Get().GetSubWindow(member.window)) window->AddChild(*member.overhead);
        member.dancer->m_pNameWindow = CtlHandle<>(member.overhead.get());
    }
}

// The index has to be searched for anew after a Remove, so callers should hold on to the slot and
// not to the index.
uint8_t CPlayCast::GetDancerIndex(size_t slot) const {
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (m_members[i].slot == slot) return static_cast<uint8_t>(i);
    }
    return kNoDancer;
}

CStageDancer* CPlayCast::DancerOfSlot(size_t slot) {
    const uint8_t index = GetDancerIndex(slot);
    return index == kNoDancer ? nullptr : m_members[index].dancer.get();
}

void CPlayCast::StartFirstMove(const CMotionTable& table) {
    for (Member& member : m_members) member.dancer->StartDancePattern(table.GetGroup(0), table.GetGroupDuration(0));
}

void CPlayCast::Face(std::span<const std::optional<float>> facingBySlot) {
    // The span may be longer than the cast: a slot without a dancer gives null and is passed over.
    for (size_t slot = 0; slot < facingBySlot.size(); ++slot) {
        CStageDancer* dancer = DancerOfSlot(slot);
        if (dancer && facingBySlot[slot]) dancer->m_fFacing = *facingBySlot[slot];
    }
}

void CPlayCast::Remove(size_t slot) {
    const uint8_t index = GetDancerIndex(slot);
    if (index == kNoDancer) return;
    // A glide that names the leaving dancer ends where it is.
    for (auto& glide : m_glides) {
        if (glide && (glide->newLeader == slot || glide->oldLeader == slot)) glide.reset();
    }
    // This destroys the dancer along with its controls, so pointers to it end here. Pointers to
    // the other dancers stay valid, because each is held by its own unique_ptr; only their indexes
    // move. The other rows' glides also go on, as they name slots.
    m_members.erase(m_members.begin() + index);
    // -1 marks a row without a leader. UpdateLeader then starts its search from -1, so even a
    // score of 0 is enough to lead.
    for (int& lead : m_leadSlots) {
        if (lead == static_cast<int>(slot)) lead = -1;
    }
}

void CPlayCast::Celebrate(bool itemBattle) {
    // Repeated calls do nothing until EndCelebration clears the flag, so the end motions are not
    // started over.
    if (std::exchange(m_bCelebrating, true)) return;
    // In team play the leader with the highest score wins for the team; a later one only with a strictly higher score.
    const CStageDancer* best = nullptr;
    int winner = -1;
    for (const int lead : m_leadSlots) {
        const CStageDancer* dancer = lead >= 0 ? DancerOfSlot(static_cast<size_t>(lead)) : nullptr;
        // With lead scores of 500, 700 and 700 the second row wins, since the third is not
        // strictly higher.
        if (dancer && (!best || dancer->m_nScore > best->m_nScore)) best = dancer, winner = lead;
    }
    // If no row has a leader, `winner` stays -1, which equals no slot, and the winning team falls
    // back to Team::Free.
    const uint8_t winnerIndex = winner >= 0 ? GetDancerIndex(static_cast<size_t>(winner)) : kNoDancer;
    const Team winningTeam = winnerIndex == kNoDancer ? Team::Free : m_members[winnerIndex].team;
    for (Member& member : m_members) {
        // Cleared for each celebration, or HasCelebrated would still see the result of an earlier
        // one.
        member.celebrated = false;
        const bool won = member.slot == winner || (m_layout != TeamLayout::Free && member.team == winningTeam);
        const int list = won ? (itemBattle ? MotionList::kItemWin : MotionList::kWin) : MotionList::kLose;
        member.dancer->SetDancePattern(nullptr, 0);
        if (member.dancer->m_pAvatar) member.dancer->m_pAvatar->GetMotionPlayer().SetSpeed(kCelebrationSpeed);
        member.dancer->m_bTrailsHidden = false;
        member.dancer->PlayOnce(CMotionDb::Get().GetRandomMotion(list, member.dancer->m_bMale));
        if (won) member.dancer->ShowFinishEffect();
    }
}

bool CPlayCast::HasCelebrated() const {
    // An empty cast counts as finished as soon as Celebrate has been called, because all_of is
    // true for no members.
    return m_bCelebrating && std::ranges::all_of(m_members, &Member::celebrated);
}

void CPlayCast::ShowExpression(size_t slot, uint16_t code) {
    // The code is the position in the table: code 5 shows Combo150.an, and 9 is already out of
    // range.
    if (code < std::size(kExpressions)) ShowExpressionPicture(slot, kExpressions[code]);
}

void CPlayCast::ShowBonusExpression(size_t slot, uint8_t kind) {
    // Kinds count from 1, so kind 2 reads entry 1, cry.an. Kind 0 must be turned away before the
    // subtraction.
    if (kind >= 1 && kind <= std::size(kBonusExpressions)) ShowExpressionPicture(slot, kBonusExpressions[kind - 1]);
}

const Ctl2D::CCtlStatic* CPlayCast::ExpressionOf(size_t slot) const {
    const uint8_t index = GetDancerIndex(slot);
    // Also null before Link, which creates the picture.
    return index == kNoDancer ? nullptr : m_members[index].expression.get();
}

void CPlayCast::ShowExpressionPicture(size_t slot, std::string_view picture) {
    const uint8_t index = GetDancerIndex(slot);
    // Link creates the overhead label and the expression together, so this test covers both.
    if (index == kNoDancer || !m_members[index].overhead) return;
    Member& member = m_members[index];
    const CUIFolderScope folder(kExpressionFolder);
    member.expression->SetBackground(picture, kExpressionFrameMs);
    member.expression->SetVisible(true);
    // A new expression replaces the one on show and starts its time afresh.
    member.expressionStamp = LocalTime().Now();
}

size_t CPlayCast::MarkFallen() {
    for (Member& member : m_members) {
        CStageDancer& dancer = *member.dancer;
        // Only a dancer still in the song can fall, so one that already has another result stage
        // keeps it. A life exactly at the floor counts as run out.
        if (dancer.m_nLife <= DancerGauges::kLifeFloor && dancer.m_nResultStage == DancerGauges::kInSong)
            dancer.m_nResultStage = DancerGauges::kFallen;
    }
    return CountInSong();
}

size_t CPlayCast::CountInSong() const {
    return static_cast<size_t>(std::ranges::count_if(
        m_members, [](const Member& member) { return member.dancer->m_nResultStage == DancerGauges::kInSong; }));
}

void CPlayCast::Update(RoomMode roomKind) {
    m_pStage->Update();
    for (Member& member : m_members) {
        if (!member.expressionStamp || !LocalTime().HasElapsed(*member.expressionStamp, kExpressionMs)) continue;
        // Without a background the time alone decides. With one, the test is repeated each frame
        // until the last picture is up, so the expression may stay longer than kExpressionMs.
        const Ctl2D::CAnimationEffect* frames = member.expression->GetBackground();
        if (frames && !frames->ShowsLastFrame()) continue;
        member.expression->SetVisible(false);
        member.expressionStamp.reset();
    }
    // The glides change the base positions before UpdatePlacement runs for the dancers below,
    // within the same frame.
    for (size_t row = 0; row < m_glides.size(); ++row) StepGlide(row);
    for (Member& member : m_members) {
        if (m_bCelebrating) {
            const bool ended = member.dancer->PlayIdleIfEnded() || !member.dancer->m_pAvatar;
            // Once set, the flag holds: a dancer that has gone over to its idle motion must not
            // count as unfinished again in a later frame.
            member.celebrated = member.celebrated || ended;
        } else if (m_stepMotion) m_stepMotion(member.slot, *member.dancer);
        else member.dancer->UpdateMotion(roomKind);
        member.dancer->UpdatePlacement();
        member.dancer->UpdateHandTrails();
        member.dancer->UpdateEffects();
    }
    SortOverheadWindows();
}

std::array<int, CQelUIMgr::kSubWindowCount> CPlayCast::OverheadDrawOrder(
    OverheadOrder kind, const std::function<std::optional<float>(int)>& depthOf) {
    // The other windows first, the last first; then the six of the dancers or of the seats.
    std::array<int, CQelUIMgr::kSubWindowCount> order{};
    // The numbers run downwards, so the last six entries are 5 to 0; for ByDancer they are then
    // turned round to 0 to 5. With three dancers there, windows 3, 4 and 5 have no depth and are
    // placed last.
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(order.size() - 1 - i);
    const std::span<int> heads = std::span(order).last(kSeatCount);
    const bool bySeat = kind == OverheadOrder::BySeat;
    if (!bySeat) std::ranges::reverse(heads);
    SortByDepth(heads, depthOf, bySeat ? UnplacedWindows::First : UnplacedWindows::Last);
    return order;
}

void CPlayCast::SortOverheadWindows() const {
    CQelUIMgr::Get().SetSubWindowOrder(OverheadDrawOrder(m_overheadOrder, [this](int window) -> std::optional<float> {
        // Looked up by the stored window number, as the index no longer matches it once a dancer
        // has left.
        const auto member = std::ranges::find(m_members, window, &Member::window);
        if (member == m_members.end()) return std::nullopt;
        return member->dancer->m_fViewDepth;
    }));
}

void CPlayCast::UpdateLeader(std::optional<uint8_t> forcedLeader) {
    const bool free = m_layout == TeamLayout::Free;
    // The free layout uses row 0 alone; in team play, rows 0 to 2 stand for the team values 1 to
    // 3.
    for (size_t row = 0; row < (free ? 1 : 3); ++row) {
        if (m_glides[row]) continue;
        // max keeps -1 from turning into a huge size_t; the next line then drops the dancer of
        // seat 0 that was found in its place.
        const CStageDancer* current = DancerOfSlot(static_cast<size_t>(std::max(m_leadSlots[row], 0)));
        if (m_leadSlots[row] < 0) current = nullptr;
        // The present leader sets the mark to beat: at 5000, another 5000 changes nothing and 5001
        // takes over. If the leader's life has run out, the mark is -1.
        int best = current && current->m_nLife > DancerGauges::kLifeFloor ? current->m_nScore : -1;
        int leader = m_leadSlots[row];
        if (forcedLeader && free) {
            leader = *forcedLeader;
        } else {
            for (const Member& member : m_members) {
                // In the free layout a candidate needs life above the floor; in team play
                // belonging to the row's team is enough.
                const bool candidate = free ? member.dancer->m_nLife > DancerGauges::kLifeFloor
                                            : static_cast<size_t>(member.team) == row + 1;
                if (candidate && member.dancer->m_nScore > best) {
                    best = member.dancer->m_nScore;
                    leader = member.slot;
                }
            }
        }
        CStageDancer* next = DancerOfSlot(static_cast<size_t>(std::max(leader, 0)));
        // A forced leader without a dancer ends here too, and the row stays as it was.
        if (leader == m_leadSlots[row] || leader < 0 || !next) continue;
        const std::span<const Vec3> front = free ? m_formation.free(m_members.size()) : m_formation.team(m_layout, row);
        const bool hadLeader = m_leadSlots[row] >= 0 && DancerOfSlot(static_cast<size_t>(m_leadSlots[row]));
        // Both targets are fixed before anyone moves: `back` is the place where the new leader
        // stands now, which the old leader will take. If the formation has no front spot, the new
        // leader's target is its own place.
        const Glide& glide = m_glides[row].emplace(
            Glide{.newLeader = static_cast<uint8_t>(leader),
                  .oldLeader = hadLeader ? std::optional<uint8_t>(m_leadSlots[row]) : std::nullopt,
                  .front = StageGlide::To(front.empty() ? next->m_vBasePos : front[0]),
                  .back = StageGlide::To(next->m_vBasePos)});
        // The lead changes when the glide starts, not when it arrives, so GetLeadSlots already
        // names the new leader on the way.
        m_leadSlots[row] = leader;
        // Called once per change with the final targets, not for each step of the glide.
        if (m_onMove) {
            m_onMove(glide.newLeader, glide.front.target);
            if (glide.oldLeader) m_onMove(*glide.oldLeader, glide.back.target);
        }
    }
}

void CPlayCast::ReplayEffect(const PlayEvent& event) {
    CStageDancer* dancer = DancerOfSlot(event.slot);
    if (!dancer) return;
    if (event.kind == PlayEventKind::kEntrance) dancer->PlayEntrance(event.byte[1]);
    // A negative value[3] shows no burst.
    if (event.kind == PlayEventKind::kCombo && event.value[3] >= 0) dancer->ShowComboEffect(event.value[3]);
}

void CPlayCast::StepGlide(size_t row) {
    std::optional<Glide>& glide = m_glides[row];
    if (!glide) return;
    // The front path decides the end for both dancers. It is asked before they move, so each still
    // gets its last step with `done` set before the glide is cleared.
    const bool done = glide->front.HasArrived();
    const auto move = [done](CStageDancer* dancer, const StageGlide& path) {
        if (dancer) dancer->m_vBasePos = path.PositionAfter(dancer->m_vBasePos, done);
    };
    move(DancerOfSlot(glide->newLeader), glide->front);
    if (glide->oldLeader) move(DancerOfSlot(*glide->oldLeader), glide->back);
    if (done) glide.reset();
}

void CPlayCast::DrawTrails() const {
    for (const Member& member : m_members) {
        // Update goes on updating hidden trails; the flag only keeps them from being drawn.
        if (!member.dancer->m_bTrailsHidden) member.dancer->DrawHandTrails();
    }
}
