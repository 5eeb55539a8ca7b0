#pragma once

#include <cstdint>
#include <optional>

#include "note/keyseq/VQRules.h"

class CPlayerInfo;
class CUiScope;

/// The festivals' gifts in the key-sequence results. In the red bags' festival each other player's row has a button
/// that gives them the red bag in use; in the lovers' festival men give roses to women and women chocolate to men, as
/// long as they have some. From the first row on, a countdown of eight seconds ends the giving, and the server then
/// lists the room's gifts. Outside the festivals nothing shows and nothing is sent.
class CVQGiftGiving {
public:
    static constexpr int kRows = 6;
    static constexpr int kCountdownFrom = 7;
    static constexpr uint32_t kCountdownStepMs = 1000;

    CVQGiftGiving(CUiScope& dialog, VQFestivalKind festival, bool spectator)
        : m_dialog(dialog), m_festival(festival), m_bSpectator(spectator) {}

    /// What the own player has to give, and the countdown at its start.
    void Load();
    /// The buttons of row `number` (1 to 6), if it is another ranked player's. Flowers go only to a `player` of the
    /// other sex, so a row without the room's record of its player gets none; a red bag needs no record.
    void AddRow(int number, const CPlayerInfo* player, bool own, bool ranked);
    /// Once a frame; the countdown runs once `revealed`, the first row having been shown.
    void Update(bool revealed);
    /// The number shown, counting down; none once the giving is over, or outside the festivals.
    std::optional<int> GetCounter() const { return m_counter; }

private:
    void GiveRedBag(int32_t item, int number);
    void GiveFlowers(int number);
    /// Buttons of a kind that the player has run out of go.
    void HideSpentButtons() const;
    void EndGiving();

    CUiScope& m_dialog;
    VQFestivalKind m_festival;
    bool m_bSpectator;
    std::optional<int> m_counter;
    std::optional<uint32_t> m_stamp;
};
