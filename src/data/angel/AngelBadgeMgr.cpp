/*
 * Holds the certification that the own player is attempting, compares results with its limits, and
 * hands out the pictures of the badges. The pictures are loaded by the first call that needs one
 * and then kept for later calls. Points and limits themselves come from the tables behind
 * AngelPointsToLeave and MeetsAngelCondition.
 */
#include "data/angel/AngelBadgeMgr.h"

#include "2DControl/UiLayer.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/files/Pack.h"

namespace {

constexpr size_t kBadgeFrames = 16;

std::vector<CTextureRef> LoadFrames(std::string_view list) {
    std::vector<CTextureRef> frames;
    for (const TextureHandle texture : CTextureMgr::Get().LoadFrameList(list)) frames.emplace_back(texture);
    return frames;
}

PictureRecord PictureOf(const CTextureRef& frame) {
    return CTextureMgr::Get().FillPictureRect(frame.Get());
}

}  // namespace

bool CAngelBadgeMgr::CanRankUp() {
    const CPlayerInfo* own = OwnPlayer();
    const auto needed = own ? AngelPointsToLeave(own->m_byStepLevel) : std::nullopt;
    return needed && static_cast<uint32_t>(own->m_nStepValue) >= *needed;
}

void CAngelBadgeMgr::CreateMission(uint8_t rank) {
    // m_byRank is stored apart from the mission, so CheckCondition still has a rank to compare
    // with after DeleteMission.
    if (rank <= kTopAngelRank) m_mission.emplace(m_byRank = rank);
}

bool CAngelBadgeMgr::SetBadgePicture(int rank, const CtlHandle<>& control) {
    if (rank < 1 || rank > kTopAngelRank || !LoadBadgePictures()) return false;
    // Ranks count from 1 and frames from 0: rank 1 shows frame 0, rank 10 frame 9.
    control.SetBackgroundFrames({PictureOf(m_smallBadges[static_cast<size_t>(rank - 1)])});
    return true;
}

std::optional<PictureRecord> CAngelBadgeMgr::GetBigBadge(int index) {
    // The cast turns a negative index into a huge one, so this one test rejects both ends.
    if (static_cast<size_t>(index) >= kBadgeFrames || !LoadBadgePictures()) return std::nullopt;
    return PictureOf(m_bigBadges[static_cast<size_t>(index)]);
}

bool CAngelBadgeMgr::LoadBadgePictures() {
    const auto loaded = [this] { return m_smallBadges.size() == kBadgeFrames && m_bigBadges.size() == kBadgeFrames; };
    if (loaded()) return true;
    const CPackScope pack(kUiPack);
    m_smallBadges = LoadFrames("AngelBadge\\Angel_Badge_Small.an");
    m_bigBadges = LoadFrames("AngelBadge\\Angel_Badge_Big.an");
    // If either list came out with another length, the next call loads both again.
    return loaded();
}
