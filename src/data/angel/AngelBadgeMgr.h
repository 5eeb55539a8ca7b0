#pragma once

#include "2DControl/CtlHandle.h"
#include "base/Singleton.h"
#include "data/angel/AngelMission.h"
#include "system/render/TextureMgr.h"

/// The own player's angel certification, and the badges of the ranks. Main thread.
class CAngelBadgeMgr final : public CSingleton<CAngelBadgeMgr> {
public:
    /// Whether the own player has the points for the next rank.
    static bool CanRankUp();

    /// A rank above the top one is ignored.
    void CreateMission(uint8_t rank);
    void DeleteMission() { m_mission.reset(); }
    CAngelMission* GetMission() { return m_mission ? &*m_mission : nullptr; }
    /// Against the rank of the last mission.
    bool CheckCondition(AngelConditionKind kind, int32_t value, int32_t secondValue = 0) const {
        return MeetsAngelCondition(m_byRank, kind, value, secondValue);
    }

    /// Shows the small badge of a rank from 1 up; false if there is none.
    bool SetBadgePicture(int rank, const CtlHandle<>& control);
    /// Counted from 0.
    std::optional<PictureRecord> GetBigBadge(int index);

    // Left by game play and the room for each other; the hall clears them.
    bool m_bCertified = false;  ///< A certification's song has just ended.
    bool m_bSecondFlag = false;

private:
    bool LoadBadgePictures();

    std::optional<CAngelMission> m_mission;
    uint8_t m_byRank = 0;
    std::vector<CTextureRef> m_smallBadges, m_bigBadges;
};
