#pragma once

#include <optional>

#include "data/chat/ChatBar.h"
#include "dialog/common/NowPlayingCaption.h"
#include "net/msg/Mail.h"
#include "net/msg/Match.h"
#include "state/common/MailButtons.h"
#include "state/common/MatchCountdown.h"
#include "state/common/OwnPanel.h"
#include "state/common/PetOuting.h"
#include "state/common/PlayerLists.h"
#include "state/common/PlayerMenu.h"
#include "state/common/RoomJoin.h"
#include "state/common/Screen.h"

/// The lobby of a match channel. The player does not pick a room here: the server puts them into one when a match
/// begins, and the screen leaves for the room of the channel's kind.
class CStateMatchLobby final : public CScreen {
private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnNetMsg(const CMsg& msg) override;
    void OnEscape() override;

    void BindControls();
    void BindPanelButtons();
    void ListenForServices();
    void ListenForMatch();
    void RequestChannel();

    void OnSettingClick();
    /// The contest's event sign-up, opened anew.
    void OnSignUpClick();
    void OnHelpClick();
    /// The player's own page, by the account's name.
    void OnWebClick();
    static void OnPlayerInfoAck(const CPlayerInfo& own);
    void OnMailListAck(const MailListAck& ack);
    /// The own row's badge, the horns, and the news that waits: rewards first, then mail.
    void OnItemEquipAck();
    void OnLevelRewardAck(const LevelRewardNotice& notice);
    void OnOnlineRewardAck(const OnlineRewardNotice& notice);
    static void OnNameSlotsAck(const NameSlotsAck& ack);

    void OnMatchTimeAck(const MatchTimeAck& ack);
    void OnBonusAck(const MatchBonusAck& ack);
    /// Until the match ends, the player stays.
    void OnSignedUpAck();
    void OnPartnerNoticeAck();
    static void OnPartnerLeftAnswer();
    static void OnCancelSignUpAnswer();
    void ShowGameModeMarks(uint8_t mode);
    void UpdateMatchCountdown();

    void StartEntryEffects();
    void StartExitEffects();
    void EnterRoom();
    void OnReturnClick();
    void LeaveForSelection();

    uint16_t m_wKind = 0;  ///< Of the channel: a match, a stage match or a partner match.
    CRoomTable m_rooms;    ///< Kept, but not shown.
    CRoomJoin m_join{*this, m_rooms};
    CPlayerLists m_players{*this, kMatchLobbyLists};
    CPlayerMenu m_menu{*this, kMatchLobbyMenu};
    CMailButtons m_mail{*this};
    CChatBar m_chat{*this};
    COwnPanel m_ownPanel{*this, m_chat, OwnPanelKind::Match};
    CPetOuting m_pets{*this, {.queueFinds = true}};
    CNowPlayingCaption m_tuneName{*this};

    std::optional<uint32_t> m_matchEnd;  ///< On the server's clock.
    int m_nCountdownSecond = 9;          ///< Of the last ten seconds, the next to be heard; once a visit.
    bool m_bConnecting = true;
    bool m_bUnreadMail = false;
    std::optional<int32_t> m_levelReward, m_onlineReward;
    bool m_bFirstFrameDone = false;
};
