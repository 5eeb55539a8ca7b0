/*
 * Picks the cameras of a key-sequence stage, decides who wins the award and who joins the winner
 * for the closing pair, and sets up the dancers. The free functions only calculate from scene
 * numbers, head counts and scores; the CStateGamePlay_VQ methods feed them from the cast and the
 * room data. The finale runs through StartPairFinale, then StepPairFinale until it returns true,
 * then EndPairFinale, with m_pairPartner and the room's m_bPairFinale carrying the state between
 * them. CreateDancers builds the cast that the other methods count and move.
 */
#include "state/play/VQStage.h"

#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "note/keyseq/VQRules.h"
#include "scene/dancer/HandTrails.h"
#include "state/play/PlayRules.h"
#include "state/play/StateGamePlayVQ.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/effect/EffectFiles.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/TextureMgr.h"

namespace {

constexpr int32_t kMaxDancers = 6, kSmallGroup = 3;
/// The families' duel has a set of its own; the looping list follows every set, by the stage's formation.
constexpr int kFamilyCameraSet = 3, kLoopingCameraSet = 76;
/// The partner's walk lasts this long, a tenth of the way each frame.
constexpr uint32_t kPairWalkMs = 1000;
constexpr float kPairWalkShare = 0.1f;

}  // namespace

int VQCameraSetOf(int32_t scene, int32_t players) {
    if (players > kMaxDancers) return 0;
    const int large = players > kSmallGroup ? 1 : 0;
    // Camera sets come in pairs, the even number for up to three dancers and the odd one for four
    // to six. The ranges follow on without a gap: scene 10 ends at 25, scenes 12 and 13 share 26
    // and 27, scene 14 starts at 28.
    if (scene >= 3 && scene <= 10) return 2 * scene + 4 + large;
    if (scene == 12 || scene == 13) return 26 + large;
    if (scene >= 14 && scene <= 31) return 2 * scene + large;
    if (scene == 32 || scene == 33) return 64 + large;
    if (scene == 34) return 68 + large;
    if (scene == 256) return 70 + large;
    if (scene == 257) return 72 + large;
    // Scenes without a pair, 11 among them, end here: four to six dancers get set 0, a lone dancer
    // 6, two or three get 1, and so does a count of 0.
    if (large) return 0;
    return players == 1 ? 6 : 1;
}

bool HasPetIntroCameras(int32_t scene, int32_t players) {
    return players <= kMaxDancers && (scene < 31 || scene > 34);
}

std::optional<size_t> AwardWinnerOf(bool teams, std::span<const std::optional<size_t>> leaders,
                                    std::span<const int32_t> scores) {
    // A leader whose index lies past the scores counts as 0 instead of reading outside the span.
    const auto scoreOf = [&](size_t dancer) { return dancer < scores.size() ? scores[dancer] : 0; };
    std::optional<size_t> winner;
    int32_t best = 0;
    // Outside team play only the first entry is read, as the leader of the whole game.
    for (size_t team = 0; team < (teams ? leaders.size() : std::min<size_t>(leaders.size(), 1)); ++team) {
        const std::optional<size_t> leader = leaders[team];
        // Without a leader the first team still counts, at 0; the others are passed over.
        if (!leader && team > 0) continue;
        const int32_t score = leader ? scoreOf(*leader) : 0;
        // The strict comparison keeps the earlier team on a tie. With leaders {none, 1} and scores
        // {5, 0}, team 0 sets the best to 0, team 1 does not beat it, and the winner stays empty
        // for the fallback below.
        if (team == 0 || score > best) {
            winner = leader;
            best = score;
        }
    }
    if (winner && *winner < scores.size()) return winner;
    if (scores.empty()) return std::nullopt;
    // max_element returns the first of equal elements, which makes the earlier dancer win a tie.
    return static_cast<size_t>(std::ranges::max_element(scores, std::less<>{}) - scores.begin());
}

std::optional<size_t> PairPartnerOf(std::span<const int32_t> scores, size_t winner) {
    if (winner >= scores.size()) return std::nullopt;
    std::optional<size_t> lowest;
    bool shared = false;
    for (size_t i = 0; i < scores.size(); ++i) {
        // Scores equal to the winner's are passed over too, so a game where everybody ties has no
        // partner.
        if (i == winner || scores[i] >= scores[winner]) continue;
        if (!lowest || scores[i] < scores[*lowest]) {
            lowest = i;
            // A new lowest score forgets a tie at a higher one. With scores {900, 400, 400, 300}
            // and winner 0, the tie at 400 is dropped and dancer 3 is chosen; without the 300 the
            // result is nothing.
            shared = false;
        } else if (scores[i] == scores[*lowest]) {
            shared = true;
        }
    }
    return shared ? std::nullopt : lowest;
}

Vec2 PairOffsetOf(bool partnerMale, bool winnerMale) {
    // By the partner's gender, then the winner's: female first.
    constexpr Vec2 kOffsets[2][2] = {{{23.695f, 20.783f}, {20.569f, 11.525f}}, {{22.693f, 19.14f}, {19.567f, 9.882f}}};
    return kOffsets[partnerMale ? 1 : 0][winnerMale ? 1 : 0];
}

bool CStateGamePlay_VQ::StartPairFinale() {
    CRoomData& room = CRoomData::Get();
    // Cleared before any return, so that a finale that is turned down leaves no partner of an
    // earlier one for StepPairFinale to move.
    m_pairPartner.reset();
    if (!room.m_bPairFinale) return false;
    // Only a game without teams or pets, of two dancers or more, ends in a pair.
    if (IsPetVariant(m_nVariant) || IsFamilyVariant(m_nVariant) || m_pCast->GetLayout() != TeamLayout::Free ||
        m_pCast->Count() < 2) {
        room.m_bPairFinale = false;
        return false;
    }
    std::vector<int32_t> scores;
    // Scores are gathered in cast order, so the index that PairPartnerOf returns is also the
    // dancer's index in the cast.
    for (size_t i = 0; i < m_pCast->Count(); ++i) scores.push_back(m_pCast->Dancer(i).m_nScore);
    m_pairPartner = PairPartnerOf(scores, FindWinner());
    if (!m_pairPartner) {
        room.m_bPairFinale = false;
        return false;
    }
    m_dwPairStamp = LocalTime().Now();
    return true;
}

bool CStateGamePlay_VQ::StepPairFinale() {
    // Without a valid partner the finale counts as finished at once.
    if (!m_pairPartner || *m_pairPartner >= m_pCast->Count()) return true;
    CStageDancer& partner = m_pCast->Dancer(*m_pairPartner);
    const CStageDancer& winner = m_pCast->Dancer(FindWinner());
    const std::span<const Vec3> spots = m_pCast->FreeSpotsOf(m_pCast->Count());
    const Vec3 spot = spots.empty() ? winner.m_vBasePos : spots.front();
    const Vec2 offset = PairOffsetOf(partner.m_bMale, winner.m_bMale);
    // The second offset is a distance along the floor and is taken from z; the height stays that
    // of the spot.
    const Vec3 target{spot.x + offset.x, spot.y, spot.z - offset.y};
    // Each call covers a tenth of what is left, so the partner slows down as it nears the target:
    // about 35% of the way remains after 10 calls, under 0.2% after 60. The share is per call, not
    // per millisecond, so the pace follows the frame rate.
    partner.m_vBasePos = partner.m_vBasePos * (1 - kPairWalkShare) + target * kPairWalkShare;
    // The clock ends the walk, not the arrival, so a small remainder of the way may be left.
    if (!LocalTime().HasElapsed(m_dwPairStamp, kPairWalkMs)) return false;
    if (!CClientConfig::Get().GetViewDefault()) CCameraMgr::Get().StartTalentCameras();
    return true;
}

void CStateGamePlay_VQ::EndPairFinale() {
    if (m_pairPartner) CCameraMgr::Get().StopTalentCameras();
    CRoomData::Get().m_bPairFinale = false;
}

void CStateGamePlay_VQ::CreateDancers() {
    const int formation = CRoomData::Get().m_nFormation;
    BuildCast(
        false, false,
        {.free = [formation](size_t dancers) { return VQFreeSpotsOf(dancers, formation); }, .team = VQTeamSpotsOf});
    // The glides of the leaders go into the game's own recording.
    m_pCast->m_onMove = [this](uint8_t slot, const Vec3& target) { RecordMove(slot, target); };
    RestBetweenMoves();
    if (IsFamilyVariant(m_nVariant)) PlaceFamilyFormation();
    // The hands leave trails in the look of the player's trail item.
    const CRoomData& room = CRoomData::Get();
    const CPackScope pack(kEffectPack);
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        // Two numberings meet here: i counts the dancers of the cast, while the player record is
        // looked up by the room slot that SlotOf gives.
        const CPlayerInfo* player = room.GetPlayer(m_pCast->SlotOf(i));
        const std::optional<HandTrailLook> look =
            player ? FindHandTrailLook(player->m_inEffect[BagPosition::HandTrail]) : std::nullopt;
        if (!look) continue;
        // Textures are shared by name, so dancers with the same look load theirs once. The map
        // entry is created empty first and filled only if it holds no texture yet.
        CTextureRef& texture = m_trailTextures[std::string(look->texture)];
        if (!texture.Get()) texture = CTextureRef(CTextureMgr::Get().LoadTexture(look->texture));
        m_pCast->Dancer(i).InitHandTrails(texture, look->kind);
    }
}

void CStateGamePlay_VQ::RestBetweenMoves() {
    // The callback reads the variant when it runs, and the pet idles only while its slot still has
    // a player record.
    m_pCast->m_stepMotion = [this](uint8_t slot, CStageDancer& dancer) {
        dancer.PlayVQIdle();
        if (!IsPetVariant(m_nVariant)) return;
        if (const CPlayerInfo* player = PlayerOfSlot(slot)) dancer.PlayPetVQIdle(*player);
    };
}

VQReplayCameras VQReplayCamerasOf(int32_t scene, int32_t players, bool pets) {
    const int set = VQCameraSetOf(scene, players);
    if (!pets || players > kMaxDancers) return {set, false};
    if (players > kSmallGroup) return {set, scene < 31 || scene > 34};
    // Up to three, the pets open the scenes up to 28 that have sets of their own, and a stage without one for one.
    const bool ownSet = (scene >= 3 && scene <= 10) || (scene >= 12 && scene <= 34) || scene == 256 || scene == 257;
    // With two players, scene 20 gives set 40 with the opening and scene 29 gives set 58 without
    // it. In scene 11 a lone player gets set 6 with the opening, two get set 1 without.
    return {set, ownSet ? scene <= 28 : players == 1};
}

void CStateGamePlay_VQ::LoadStage() {
    CCameraMgr& cameras = CCameraMgr::Get();
    // Old cameras must go before the new sets are loaded, and the start comes last, once the sets
    // are in.
    cameras.ClearCameras();
    LoadStageCameras();
    cameras.StartStageCameras();
}

void CStateGamePlay_VQ::LoadStageCameras() {
    const CRoomData& room = CRoomData::Get();
    // Without a cast the count is 0, which picks the set for small groups.
    const auto players = static_cast<int32_t>(m_pCast ? m_pCast->Count() : 0);
    CCameraMgr& cameras = CCameraMgr::Get();
    const int set = VQCameraSetOf(room.m_nScene, players);
    // The family duel is tested first, so its set replaces the scene's whatever the scene is.
    if (IsFamilyVariant(m_nVariant)) cameras.LoadCameraSet(kFamilyCameraSet);
    else if (IsPetVariant(m_nVariant) && HasPetIntroCameras(room.m_nScene, players)) cameras.LoadPetIntroCameras(set);
    else cameras.LoadCameraSet(set);
    // Loaded last so that it comes after the opening; formation 2, for instance, takes set 78.
    cameras.LoadCameraSet(kLoopingCameraSet + room.m_nFormation);
}
