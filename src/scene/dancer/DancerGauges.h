#pragma once

#include <array>
#include <cstdint>

/// What a dancer has earned and lost in a song. The play screens read and write the fields.
struct DancerGauges {
    /// At this life the player is out of the song.
    static constexpr int32_t kLifeFloor = -150;
    static constexpr uint16_t kNoExpression = 0xFFFF;

    /// Life stands still in a battle room and once the dancer is out of the song.
    void AddLife(int32_t delta);
    /// Except in MoveUp, -1 and -2 stand for penalties that grow with the gauge.
    void AddLevelGauge(int32_t delta);
    /// 0 to 3.
    uint8_t GetLevel() const;
    void AddPowerGauge(int32_t delta);
    void UpdateMaxCombo();
    /// The expression, 0 to 3, for a miss count that has just become 10, 20, 50 or 100; none for a player who is out.
    uint16_t AddMisses(int32_t count);

    int32_t m_nLife = 0, m_nLifeMax = 0;
    int32_t m_nLevelGauge = 0;
    std::array<int32_t, 3> m_nLevelThreshold{};  ///< Ascending; the last is the gauge's top.
    int32_t m_nPowerGauge = 0, m_nPowerMax = 0;
    std::array<int32_t, 3> m_nGradeTallies{};  ///< Of the three best grades, best first.
    int32_t m_nMisses = 0;
    int32_t m_nCombo = 0, m_nMaxCombo = 0;
    int32_t m_nScore = 0;
    // A dancer who is out of the song falls, may walk to a place aside, and stays there. Life then stands still.
    static constexpr int32_t kInSong = 0, kFallen = 1, kGoingAside = 2, kOut = 3;
    int32_t m_nResultStage = kInSong;
    uint32_t m_nResultTime = 0;  ///< When the walk aside began, on the local clock.
    int32_t m_nResultPlace = 0;  ///< The place aside, by the screen's numbering.
};
