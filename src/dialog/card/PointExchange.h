#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// What study points buy: four kinds, each in four steps of 500 points.

constexpr int kExchangeKinds = 4;
constexpr int kExchangeSteps = 4;

struct ExchangeKind {
    uint8_t id;
    std::string_view name;
    std::array<std::string_view, kExchangeSteps> gains;
};

inline constexpr std::array<ExchangeKind, kExchangeKinds> kExchangeTable = {{
    {1, "经验", {"500", "1000", "1500", "2000"}},
    {2, "魅力", {"5", "10", "15", "20"}},
    {3, "MVP", {"2", "4", "6", "8"}},
    {4, "幸运", {"2", "4", "6", "8"}},
}};
inline constexpr std::array<std::string_view, kExchangeSteps> kExchangeCosts = {"500", "1000", "1500", "2000"};

/// The kind and the step chosen, by index. The gain's text has a blank before the name only when the next-kind
/// button chose last.
struct ExchangeChoice {
    int kind = 0;
    int step = 0;
    bool spaced = true;

    const ExchangeKind& Kind() const { return kExchangeTable[static_cast<size_t>(kind)]; }
    std::string_view Gain() const { return Kind().gains[static_cast<size_t>(step)]; }
    int32_t GainValue() const;
    std::string_view Cost() const { return kExchangeCosts[static_cast<size_t>(step)]; }
    uint8_t CostId() const { return static_cast<uint8_t>(step + 1); }
    /// "+500 经验", or "+10魅力".
    std::string GainText() const;

    ExchangeChoice NextKind() const { return {(kind + 1) % kExchangeKinds, 0, true}; }
    ExchangeChoice PreviousKind() const { return {(kind + kExchangeKinds - 1) % kExchangeKinds, 0, false}; }
    ExchangeChoice NextStep() const { return {kind, (step + 1) % kExchangeSteps, false}; }
    ExchangeChoice PreviousStep() const { return {kind, (step + kExchangeSteps - 1) % kExchangeSteps, false}; }
};

/// Whether experience of `gain` would carry a player of `level` and `exp` past a level that ends with an upgrade
/// task: such a level's experience stops at its limit until the task is done.
bool IsExperienceCapReached(uint16_t level, int32_t exp, int32_t gain);
