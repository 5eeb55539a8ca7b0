#pragma once

#include <array>
#include <span>

#include "data/player/Honours.h"
#include "dialog/card/CardPanel.h"

struct HonourWearAck;
struct PlayerInfoAck;

/// The x of each shown equipment slot for a player with that many slots; none for another count.
std::span<const float> HonourSlotPlaces(int slots);

/// The honour page ("徽章系统"): the shown player's honours in a grid of three rows of seven, the ones he wears in
/// five to seven equipment slots, and on the own card the buttons that put an honour on or take it off.
class CCardHonourPage final : public CCardPanel {
public:
    explicit CCardHonourPage(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;

    static constexpr int kColumns = 7, kRows = 3, kGridCells = kColumns * kRows, kMaxSlots = 7;

private:
    /// The grid, or the equipment slots.
    enum class From { Grid, Slots };

    void RequestHonourData();
    void OnHonourShowClick();
    /// Sizes the slot panel for the shown player's slots, then fills slots and grid again.
    void RefreshHonourSlotPanel();
    void LayoutEquipRow(int slots);
    void ClearCells();
    void FillCells();
    void ResetHonourDetails();
    void Choose(From from, int cell);
    void Wear(bool wear);
    void OnWearAck(const HonourWearAck& ack);
    void OnHonours(const PlayerInfoAck& ack);
    const std::string& ShownName() const;

    CHonourTable m_table;
    bool m_bTableRead = false;
    int m_nScrollRow = 0;
    int32_t m_nChosen = 0;
    std::array<int32_t, kGridCells> m_anGrid{};
    std::array<int32_t, kMaxSlots> m_anSlots{};
};
