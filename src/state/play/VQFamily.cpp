/*
 * Adds the scores of two families of three to two totals, and uses those to rank, place and reward
 * the dancers side by side. m_familySides holds the slots of each side; side 0 owns
 * m_nFamilyScoreA and side 1 m_nFamilyScoreB. A dance move goes through PlayFamilyStep, which sets
 * the family dancing and then tries to settle the duel. UpdatePlacement has to be called
 * repeatedly, as one call moves the dancers just part of the way. StartFamilyFinish must run
 * before ShowFamilyVerdict, which looks at the stamp it leaves.
 */
#include "state/play/StateGamePlayVQ.h"

#include <algorithm>

#include "2DControl/controls/CtlNumLabel.h"
#include "avatar/motion/MotionLists.h"
#include "data/room/RoomData.h"
#include "note/keyseq/VQPlayModes.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

// The key-sequence screen's family mode: the families' stands, totals, duels and verdict. The rules are in
// VQFamilyRules.h.

namespace {

constexpr uint32_t kDuelMoveMs = 1000;
// The part of the remaining way covered by one call of UpdatePlacement, so the pace depends on how
// often it is called.
constexpr float kDuelMoveShare = 0.1f;
constexpr int kFamilyWinSound = 13;
// Indexed by the side; the number filled in is the team, 1 to 3.
constexpr const char* kScoreLabels[2] = {"PKscore1_team%d", "PKscore2_team%d"};

}  // namespace

std::optional<size_t> CStateGamePlay_VQ::FamilySideOfSlot(uint8_t slot) const {
    return FamilySideOf(m_familySides, slot);
}

void CStateGamePlay_VQ::HideFamilyPanels() {
    // The totals come in with the first score of each family, the place with the first standings.
    for (const char* labels : kScoreLabels) {
        for (int team = 1; team <= 3; ++team) {
            HideCtrl(Format(labels, team));
            // AddFamilyScore moves these labels with RollTo, so rolling is turned on for all of
            // them beforehand.
            Find<Ctl2D::CCtlNumLabel>(Format(labels, team)).Call(&Ctl2D::CCtlNumLabel::EnableRolling, true);
        }
    }
    HideCtrl("WinFamilyRank");
    HideCtrl("WinFamilyWin");
    // The families' totals and place stand for the own score and place.
    HideCtrl("WinMyHp");
}

// Puts the dancers on their stands at once, without the glide of UpdatePlacement. The cast must
// exist; a slot without a dancer is passed over.
void CStateGamePlay_VQ::PlaceFamilyFormation() {
    const FamilySides& sides = m_familySides;
    for (size_t member = 0; member < 3; ++member) {
        for (size_t side = 0; side < sides.size(); ++side) {
            CStageDancer* dancer = m_pCast->DancerOfSlot(sides[side][member]);
            if (!dancer) continue;
            const FamilySpot stand = FamilyStandOf(side, member);
            dancer->m_vBasePos = stand.position;
            dancer->m_fFacing = stand.facing;
        }
    }
}

void CStateGamePlay_VQ::PlayFamilyStart() {
    // The exchange sets the flag and hands back its old value, so the opening plays once. The flag
    // is set before the cast is looked at, so a call without a cast uses up the start too.
    if (std::exchange(m_bFamilyStarted, true) || !m_pCast) return;
    const FamilySides& sides = m_familySides;
    const CPackScope pack(MotionPack::kPlayer);
    for (size_t side = 0; side < sides.size(); ++side) {
        for (const uint8_t slot : sides[side]) {
            const uint8_t index = m_pCast->GetDancerIndex(slot);
            if (index == CPlayCast::kNoDancer) continue;
            CStageDancer& dancer = m_pCast->Dancer(index);
            dancer.PlayOnce(CMotionDb::Get().GetRandomMotion(MotionList::kFamilyOpening, dancer.m_bMale));
            // The record holds the motion list and the side, not the motion that was drawn at
            // random.
            RecordDancerEvent(GetPlayTime(), index, MotionList::kFamilyOpening, static_cast<int32_t>(side));
        }
    }
}

// Gives the score to the player and then to the family. A slot without a dancer scores nothing at
// all; a dancer on neither side keeps the own score but adds to no total.
void CStateGamePlay_VQ::AddFamilyScore(uint8_t slot, int32_t score) {
    const CStageDancer* dancer = m_pCast ? m_pCast->DancerOfSlot(slot) : nullptr;
    if (!dancer) return;
    AddScore(slot, score);
    const std::optional<size_t> side = FamilySideOfSlot(slot);
    if (!side) return;
    int32_t& total = *side == 0 ? m_nFamilyScoreA : m_nFamilyScoreB;
    total += score;
    // The total shows on the label of the judged player's team.
    for (int team = 1; team <= 3; ++team) {
        // All three labels of the side roll to the total, though just one is made visible, so a
        // label first shown later already has the right figure. With a total of 500 and a score of
        // 200, each rolls to 700.
        Find<Ctl2D::CCtlNumLabel>(Format(kScoreLabels[*side], team)).With([&](Ctl2D::CCtlNumLabel& label) {
            label.RollTo(total);
            if (team == static_cast<int>(dancer->m_nTeam)) label.SetVisible(true);
        });
    }
}

void CStateGamePlay_VQ::PlayFamilyMiss(uint8_t slot, bool finishing) {
    // A finishing move is the judged player's own; the turn's miss is the whole family's.
    if (finishing) {
        if (CStageDancer* dancer = m_pCast->DancerOfSlot(slot)) dancer->PlayVQMissMotion(Tempo());
        return;
    }
    // A slot that is on neither side is treated as side 1, here and in PlayFamilyStep.
    const size_t side = FamilySideOfSlot(slot).value_or(1);
    for (const uint8_t member : m_familySides[side]) {
        if (CStageDancer* dancer = m_pCast->DancerOfSlot(member)) dancer->PlayVQMissMotion(Tempo());
    }
}

// A finishing move is danced by its own slot alone and never touches the duel. Another move is
// danced by the whole family from the same start time.
void CStateGamePlay_VQ::PlayFamilyStep(const DanceMoveRecord& move, uint32_t startMs) {
    if (move.finishing) {
        PlayStepMotion(m_pCast->GetDancerIndex(move.slot), move.step, true, startMs, kDancerOnly);
        return;
    }
    const size_t side = FamilySideOfSlot(move.slot).value_or(1);
    for (const uint8_t member : m_familySides[side])
        PlayStepMotion(m_pCast->GetDancerIndex(member), move.step, false, startMs, kDancerOnly);
    ResolveFamilyDuel();
}

// Joins the three parallel duel lists into entries, looks for a pair among them and lets the
// family of the loser react. It runs after each ordinary step, and does nothing until a pair is
// there and both moves are under way.
void CStateGamePlay_VQ::ResolveFamilyDuel() {
    std::vector<DuelEntry> entries;
    for (size_t i = 0; i < m_vecDuelGrade.size(); ++i)
        entries.push_back({m_vecDuelGrade[i], m_vecDuelBar[i], m_vecDuelSlot[i]});
    const auto pair = FindDuelPair(entries);
    if (!pair) return;
    const DuelEntry first = entries[pair->first], second = entries[pair->second];
    // The duel is decided once both of its moves have started.
    const bool waiting = std::ranges::any_of(
        m_vecDanceQueue, [&](const DanceMoveRecord& move) { return !move.started && move.halfBar == first.halfBar; });
    // The lists are left as they are, so the next step can try the same pair again.
    if (waiting) return;
    // The three lists share their index and must be emptied together. This comes before the loser
    // is known, so a duel without a loser is used up as well.
    m_vecDuelGrade.clear();
    m_vecDuelBar.clear();
    m_vecDuelSlot.clear();
    const std::optional<uint8_t> loser = DuelLoserOf(first, second);
    if (!loser) return;
    const std::optional<size_t> losingSide = FamilySideOfSlot(*loser);
    if (!losingSide) return;
    // The loser's family hangs its heads, while the loser itself is still dancing; a replay shows them resting.
    const CPackScope pack(MotionPack::kPlayer);
    for (const uint8_t member : m_familySides[*losingSide]) {
        CStageDancer* dancer = member == *loser ? nullptr : m_pCast->DancerOfSlot(member);
        if (!dancer || !dancer->m_pAvatar) continue;
        const int list = m_pPlay->m_bReplay ? dancer->GetIdleList() : MotionList::kStand;
        dancer->m_pAvatar->PlayMotion(CMotionDb::Get().GetRandomMotion(list, dancer->m_bMale), true, true);
    }
}

// Brings the current duellists forward and the previous ones back to their stands. A new turn
// restarts the move stamp; for the next 1000 ms the dancers glide, and after that they are set
// exactly on their spots.
void CStateGamePlay_VQ::UpdatePlacement() {
    const auto* family = dynamic_cast<const CVQPlayFamily*>(m_pPlay.get());
    if (!family || !m_pCast) return;
    // Position 1 becomes duel bar 0.
    m_nDuelBar = family->GetDuelPosition() - 1;
    // The turn runs two ahead of the bars played: 0 bars give turn 2.
    m_nDuelTurn = static_cast<uint8_t>(family->GetBarsAtLevel() + 2);
    if (m_nDuelTurn != m_nDuelTurnShown) m_nMoveStamp = LocalTime().Now();
    const DuelPlacement duel = DuelPlacementOf(m_nDuelBar, family->GetDuelLength(), m_nDuelTurn);
    // Nobody moves in an idle turn, but it still counts as shown, or the stamp would restart on
    // each call.
    if (duel.idle) {
        m_nDuelTurnShown = m_nDuelTurn;
        return;
    }
    const FamilySides& sides = m_familySides;
    const bool settled = LocalTime().HasElapsed(m_nMoveStamp, kDuelMoveMs);
    const auto place = [&](size_t side, size_t member, const FamilySpot& spot) {
        CStageDancer* dancer = m_pCast->DancerOfSlot(sides[side][member]);
        if (!dancer) return;
        // The glide alone never quite arrives, so the last step is a jump. The facing changes only
        // here.
        if (settled) {
            dancer->m_vBasePos = spot.position;
            dancer->m_fFacing = spot.facing;
        } else {
            // From 100 units away, 90 are left after one call, 81 after two and about 35 after
            // ten.
            dancer->m_vBasePos = dancer->m_vBasePos * (1 - kDuelMoveShare) + spot.position * kDuelMoveShare;
        }
    };
    for (size_t side = 0; side < sides.size(); ++side) {
        place(side, duel.current, FamilyDuelSpotOf(side));
        place(side, duel.previous, FamilyStandOf(side, duel.previous));
    }
    // True just for the first call of a turn, as m_nDuelTurnShown catches up below. The target is
    // recorded, not the steps of the glide.
    if (m_nDuelTurn != m_nDuelTurnShown) {
        // A replay repeats the steps forward and back.
        for (size_t side = 0; side < sides.size(); ++side) {
            for (const auto& [member, spot] : {std::pair{duel.current, FamilyDuelSpotOf(side)},
                                               std::pair{duel.previous, FamilyStandOf(side, duel.previous)}}) {
                if (m_pCast->DancerOfSlot(sides[side][member])) RecordMove(sides[side][member], spot.position);
            }
        }
    }
    m_nDuelTurnShown = m_nDuelTurn;
}

// Outside the family variants the base class ranks. Here the index of a standing is a dancer
// index, which SlotOf turns into a slot to find the side. The third team rank stays 0, as there
// are two families.
Places CStateGamePlay_VQ::RankStandings(std::span<const Standing> standings, std::array<int, 3> leaders) const {
    if (!IsFamilyVariant(m_nVariant)) return CPlayScreen::RankStandings(standings, leaders);
    std::vector<FamilyStanding> dancers;
    for (size_t i = 0; i < standings.size(); ++i)
        dancers.push_back({standings[i].score, FamilySideOfSlot(m_pCast->SlotOf(i))});
    const FamilyPlaces family = FamilyPlacesOf(dancers, m_nFamilyScoreA, m_nFamilyScoreB);
    return {.place = family.placement,
            .teamRank = {family.sidePlace[0], family.sidePlace[1], 0},
            .layout = TeamLayout::ThreeAgainstThree};
}

void CStateGamePlay_VQ::UpdateFamilyStandings() {
    const uint8_t own = m_pCast ? m_pCast->GetDancerIndex(m_nOwnSlot) : CPlayCast::kNoDancer;
    if (IsSpectating() || own == CPlayCast::kNoDancer) return;
    const FamilySides& sides = m_familySides;
    uint32_t families = 0;
    // A family counts as present when its first member has a dancer, so the sum is 0, 1 or 2.
    for (const auto& side : sides) families += m_pCast->DancerOfSlot(side[0]) ? 1 : 0;
    const std::optional<size_t> ownSide = FamilySideOfSlot(m_nOwnSlot);
    // An empty side does not equal 1, so an own slot on neither side reads family A as its own.
    const int32_t ownTotal = ownSide == 1 ? m_nFamilyScoreB : m_nFamilyScoreA;
    const int32_t otherTotal = ownSide == 1 ? m_nFamilyScoreA : m_nFamilyScoreB;
    const int place = FamilyOwnPlace(ownTotal, otherTotal, PlaceOfSlot(m_nOwnSlot));
    Find<Ctl2D::CCtlNumLabel>("FamilyCount").With([&](Ctl2D::CCtlNumLabel& label) { label.ShowValue(families); });
    Find<Ctl2D::CCtlNumLabel>("FamilyCurRank").SetNumber(place);
    ShowCtrl("WinFamilyRank");
}

void CStateGamePlay_VQ::StartFamilyFinish() {
    const bool dances = m_nOwnSlot < kSeatCount;
    if (!ShowsFamilyWinBanner(m_nFamilyScoreA, m_nFamilyScoreB, FamilySideOfSlot(m_nOwnSlot), dances)) return;
    ShowCtrl("WinFamilyWin");
    FindEffect("TransFamillywin1").Restart();
    // The stamp also tells ShowFamilyVerdict that the banner was shown.
    m_nFamilyWinStamp = LocalTime().Now();
}

void CStateGamePlay_VQ::PlayFamilyAward() {
    const FamilySides& sides = m_familySides;
    const std::optional<size_t> ownSide = OwnDancer() ? FamilySideOfSlot(m_nOwnSlot) : std::nullopt;
    if (ownSide) CSoundEffectMgr::Get().PlaySE(kFamilyWinSound);
    const CPackScope pack(MotionPack::kPlayer);
    for (size_t side = 0; side < sides.size(); ++side) {
        const int32_t own = side == 0 ? m_nFamilyScoreA : m_nFamilyScoreB;
        const int32_t other = side == 0 ? m_nFamilyScoreB : m_nFamilyScoreA;
        // A draw is a win for both.
        const bool won = own >= other;
        for (const uint8_t slot : sides[side]) {
            CStageDancer* dancer = m_pCast->DancerOfSlot(slot);
            if (!dancer || !dancer->m_pAvatar) continue;
            dancer->ClearMotionEnded();
            // The motion index is fixed, 0 for a win and 1 for a loss, so family members of the
            // same sex move alike.
            dancer->PlayOnce(won ? CMotionDb::Get().GetMotion(MotionList::kFamilyWin, 0, dancer->m_bMale)
                                 : CMotionDb::Get().GetMotion(MotionList::kFamilyLose, 1, dancer->m_bMale));
        }
    }
    if (!ownSide && !IsSpectating()) CSoundEffectMgr::Get().PlayBgm(BgmKind::kDefault, true);
    PlayPetApplause();
}

void CStateGamePlay_VQ::ShowFamilyVerdict() {
    // Without the stamp the banner never opened, and its second effect stays still.
    if (m_nFamilyWinStamp) FindEffect("TransFamillywin2").Restart();
}
