#pragma once

#include <array>

#include "2DControl/dialog/DlgBase.h"
#include "dialog/invite/ChannelPlayers.h"

/// Chooses a player of the channel who is in no room, from all of them, the friends, the family or the lover, and a
/// house type, and invites that player to live together in a new love house. The community hall opens it after the
/// create-cohabitation dialog; a row's activation closes it asking the hall for that player's card.
class CCohabitInvitDlg final : public CDlgBase {
public:
    static constexpr int kHouseTypes = 3;

    CCohabitInvitDlg();

    /// The player whose row was activated, for the hall to show the card of.
    bool IsCardRequested() const { return m_bCardRequest; }
    const std::string& GetSelectedName() const { return m_strSelected; }
    uint8_t GetHouseType() const { return m_byHouseType; }
    const std::vector<CPlayerInfo>& GetPlayers() const { return m_players.GetPlayers(); }

private:
    void Load() override;
    void ShowPage(PlayerPage page);
    void Refresh();
    void OnRowSelected(PlayerPage page, int row);
    void OnRowActivated(PlayerPage page, int row);
    void OnHouseType(int type);
    void OnInvite();

    CChannelPlayers m_players;
    std::string m_strSelected;
    uint8_t m_byHouseType = 1;
    bool m_bCardRequest = false;
};
