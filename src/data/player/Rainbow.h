#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct RainbowReward {
    int32_t m_nG = 0, m_nM = 0;
    int32_t m_nMaleCount = 0, m_nFemaleCount = 0;
    std::string m_strMaleItem, m_strFemaleItem;
};

struct RainbowColorReward : RainbowReward {
    int32_t m_nShown = 0;
    /// The free change's bonus, then the cost and the bonus of the change for G coins and of that for M coins.
    std::array<int32_t, 5> m_anColumn{};
};

/// How the player pays for changing the rainbow task.
enum class RainbowTransform : int32_t { Free, GCoins, MCoins };
enum class RainbowStage : uint8_t { Running, ReadyToSubmit, Completed };

/// In percent.
struct RainbowBonus {
    int32_t shown = 0;
    int32_t value = 0;
};

/// The rainbow tasks: their tables, and where the own player stands, which the screens keep here. Main thread.
class CRainbow {
public:
    void LoadRainbowMissions();
    /// These two keep the rows that they have read before.
    void LoadRainbowSingle();
    void LoadRainbowColor();

    /// All three are empty for a key without a row.
    std::string GetRainbowMissionText(int32_t ring) const;
    std::string GetRainbowSingleRewardText(uint8_t ring, uint8_t sex) const;
    std::string GetRainbowColorRewardText(uint8_t colour, uint8_t sex) const;

    /// The bonus and the cost for the current colour and way of paying; nothing without a row.
    std::optional<RainbowBonus> GetRainbowColorValues() const;
    std::optional<int32_t> GetRainbowColorValue() const;

    /// Where the player stands, as the server reports it (63301 with result 0), arriving at `now`.
    void SetState(const std::array<uint8_t, 4>& bytes, const std::array<int32_t, 3>& values, uint32_t now);

    uint32_t m_nWaitStart = 0;  ///< When the state arrived; 0 if there is no wait.
    int32_t m_nCooldownMinutes = 0;
    uint32_t m_nRainbowPeriod = 30 * 60 * 1000;
    uint8_t m_byRainbowTask = 0;  ///< The colour, 0 to 6.
    bool m_bAccepted = false;
    uint8_t m_byRing = 0;
    RainbowStage m_stage = RainbowStage::Running;
    RainbowTransform m_nRainbowColumn = RainbowTransform::Free;
    int32_t m_nRainbowBase = 0;  ///< Added to the colour's bonus.
    int32_t m_nRedTimes = 0;
    int32_t m_nStateValue = 0;  ///< Comes with the state and is kept as it came.
    /// In M coins.
    int32_t m_nFastCompletePrice = 1500, m_nSaveResetPrice = 500, m_nSkipWaitPrice = 500;

private:
    const RainbowColorReward* CurrentColor() const;

    std::vector<std::string> m_missions;
    std::map<uint8_t, RainbowReward> m_mapRainbowSingle;
    std::map<uint8_t, RainbowColorReward> m_mapRainbowColor;
};
