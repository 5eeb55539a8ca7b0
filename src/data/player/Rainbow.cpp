/*
 * Loads the rainbow tasks' texts and rewards from data tables and answers questions about them
 * from the current state. The line's position in a file is its key, counted from 0, so the files'
 * order matters. SetState supplies the current task, which CurrentColor looks up among the colour
 * rewards for the two value getters. The reward texts are built from a coin part and an item part
 * chosen by sex.
 */
#include "data/player/Rainbow.h"

#include "base/Format.h"
#include "base/Gbk.h"
#include "data/DataTables.h"
#include "net/msg/PlayerData.h"

namespace {

constexpr size_t kMaxItemTextBytes = 49;

/// Fills the numbers and then the texts from the line's words, up to the first that is missing or no number.
void ScanLine(std::string_view line, std::initializer_list<int32_t*> numbers,
              std::initializer_list<std::string*> texts) {
    const auto words = Gbk::Tokens(line);
    auto word = words.begin();
    for (int32_t* number : numbers) {
        // Stopping here also skips the texts, since a missing number would shift every later word.
        // Fields not reached keep what they held before the call.
        if (word == words.end() || !ParseInt(*word)) return;
        *number = LeadingInt(*word++);
    }
    for (std::string* text : texts) {
        // Each text is a single word, cut to at most kMaxItemTextBytes bytes.
        if (word == words.end()) return;
        *text = Gbk::Cut(*word++, kMaxItemTextBytes);
    }
}

template <class Reward, class Scan>
void LoadRewards(std::string_view file, std::map<uint8_t, Reward>& rewards, Scan scan) {
    uint8_t key = 0;
    for (const std::string& line : ReadDataTable(file).value_or(std::vector<std::string>{})) {
        Reward reward;
        scan(line, reward);
        // A blank line still takes a key, so the rewards after it keep their numbers. emplace
        // leaves an existing key alone, so the first reward stored under a key stays.
        rewards.emplace(key++, reward);
    }
}

std::string CoinsText(const RainbowReward& reward) {
    std::string text;
    if (reward.m_nG > 0) text = Format("%dG币", reward.m_nG);
    // The plus sign appears only between two amounts: 5 and 10 give "5G币+10M币", while 0 and 10
    // give "10M币".
    if (reward.m_nM > 0) text += Format("%s%dM币", text.empty() ? "" : "+", reward.m_nM);
    return text;
}

/// Null if the reward has no item for that sex.
const std::string* ItemText(const RainbowReward& reward, uint8_t sex) {
    // The count decides whether there is an item, not the text. Any sex other than kMale is read
    // as female, and the pointer refers into the reward, so it is valid only as long as that
    // entry.
    if (sex == kMale) return reward.m_nMaleCount > 0 ? &reward.m_strMaleItem : nullptr;
    return reward.m_nFemaleCount > 0 ? &reward.m_strFemaleItem : nullptr;
}

}  // namespace

void CRainbow::LoadRainbowMissions() {
    m_missions.clear();
    for (const std::string& line : ReadDataTable("RainbowMission.txt").value_or(std::vector<std::string>{})) {
        const auto words = Gbk::Tokens(line);
        // A blank line adds an empty text instead of being skipped, which keeps the index equal to
        // the ring.
        m_missions.emplace_back(words.empty() ? "" : words.front());
    }
}

void CRainbow::LoadRainbowSingle() {
    LoadRewards("RainbowHortationSingle.txt", m_mapRainbowSingle, [](std::string_view line, RainbowReward& r) {
        ScanLine(line, {&r.m_nG, &r.m_nM, &r.m_nMaleCount, &r.m_nFemaleCount}, {&r.m_strMaleItem, &r.m_strFemaleItem});
    });
}

void CRainbow::LoadRainbowColor() {
    LoadRewards("RainbowHortationColor.txt", m_mapRainbowColor, [](std::string_view line, RainbowColorReward& r) {
        auto& c = r.m_anColumn;
        // This file has the women's item first.
        ScanLine(line,
                 {&r.m_nG, &r.m_nM, &r.m_nMaleCount, &r.m_nFemaleCount, &r.m_nShown, &c[0], &c[1], &c[2], &c[3], &c[4]},
                 {&r.m_strFemaleItem, &r.m_strMaleItem});
    });
}

std::string CRainbow::GetRainbowMissionText(int32_t ring) const {
    // std::ssize is signed, so the comparison with a signed ring is exact; a ring below 0 or past
    // the end gives an empty text.
    return ring >= 0 && ring < std::ssize(m_missions) ? m_missions[ring] : "";
}

std::string CRainbow::GetRainbowSingleRewardText(uint8_t ring, uint8_t sex) const {
    const auto found = m_mapRainbowSingle.find(ring);
    if (found == m_mapRainbowSingle.end()) return "";
    std::string text = CoinsText(found->second);
    if (const std::string* item = ItemText(found->second, sex)) text += (text.empty() ? "" : "+") + *item;
    return text;
}

std::string CRainbow::GetRainbowColorRewardText(uint8_t colour, uint8_t sex) const {
    const auto found = m_mapRainbowColor.find(colour);
    if (found == m_mapRainbowColor.end()) return "";
    std::string text = CoinsText(found->second);
    if (!text.empty()) text += "+";
    if (const std::string* item = ItemText(found->second, sex)) text += *item;
    return text;
}

const RainbowColorReward* CRainbow::CurrentColor() const {
    const auto found = m_mapRainbowColor.find(m_byRainbowTask);
    // Callers turn the way into a column index, so a value outside this range must not get
    // through.
    const bool isKnownWay = m_nRainbowColumn >= RainbowTransform::Free && m_nRainbowColumn <= RainbowTransform::MCoins;
    return found != m_mapRainbowColor.end() && isKnownWay ? &found->second : nullptr;
}

std::optional<RainbowBonus> CRainbow::GetRainbowColorValues() const {
    const RainbowColorReward* reward = CurrentColor();
    if (!reward) return std::nullopt;
    // After the first column the columns go in pairs, value then bonus: way 1 reads its bonus from
    // column 2, and GetRainbowColorValue reads its value from column 1.
    const int32_t bonus = reward->m_anColumn[2 * static_cast<size_t>(m_nRainbowColumn)];
    // The sum is formed in 64 bits so that a large base plus the bonus cannot overflow a signed
    // 32-bit addition.
    return RainbowBonus{reward->m_nShown, static_cast<int32_t>(int64_t{m_nRainbowBase} + bonus)};
}

std::optional<int32_t> CRainbow::GetRainbowColorValue() const {
    const RainbowColorReward* reward = CurrentColor();
    if (!reward) return std::nullopt;
    // Free has no value column of its own, so it answers before the index is formed. Zero here is
    // a real answer, unlike nullopt, which means that no reward applies.
    if (m_nRainbowColumn == RainbowTransform::Free) return 0;
    return reward->m_anColumn[2 * static_cast<size_t>(m_nRainbowColumn) - 1];
}

void CRainbow::SetState(const std::array<uint8_t, 4>& bytes, const std::array<int32_t, 3>& values, uint32_t now) {
    // The order within both arrays is a contract with the caller. The first byte is the key that
    // CurrentColor looks up, and any nonzero second byte counts as accepted.
    m_byRainbowTask = bytes[0];
    m_bAccepted = bytes[1] != 0;
    m_byRing = bytes[2];
    m_stage = static_cast<RainbowStage>(bytes[3]);
    m_nStateValue = values[0];
    m_nRedTimes = values[1];
    m_nCooldownMinutes = values[2];
    // Restarts the wait on each call, so the cooldown minutes are to be counted from this moment
    // on the same clock.
    m_nWaitStart = now;
}
