#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/partner/PartnerRewardPage.h"

class CPlayerInfo;
struct PartnerTeamInfo;

/// The own partner team: both members with their figures and levels, the team's level, gems and counters, the
/// buttons that the player's part in the team allows (sign up, hand over, dissolve, leave, invite a friend, kick) and
/// the team's rewards. The partner team manager has read every answer before the dialog hears it.
class CPartnerInfoDlg final : public CDlgBase {
public:
    CPartnerInfoDlg();
    ~CPartnerInfoDlg() override;

private:
    void Load() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;
    void BindTeamButtons();
    void BindInvite();
    void ListenForAnswers();

    void OnHandOverClick();
    void OnDissolveClick();
    void OnLeaveClick();
    void OnKickClick();
    void OnFriendChosen(int row);
    void OnInviteOk();

    /// The error rule of every answer: false, and the manager's text shown, unless it succeeded.
    bool Succeeded();
    void OnTeamInfoAck();
    void OnHandOverAck();
    /// Dissolving and leaving end alike.
    void OnTeamLeft(std::string_view notice);
    void OnMemberJoined();
    void OnKickAck();
    void OnSignUpAck();
    void OnCancelSignUpAck();

    /// `first` is the captain's side, `second` the other member, if any.
    void ShowTeam(const PartnerTeamInfo& team, const CPlayerInfo* first, const CPlayerInfo* second);
    void ShowGems();
    void ShowButtons(const PartnerTeamInfo& team, bool hasMember);
    void ShowAvatars(const CPlayerInfo* first, const CPlayerInfo* second);
    /// The name and level line of a member, or the level's emblem beside the name.
    void ShowMemberLevel(const CPlayerInfo& record, std::string_view line, std::string_view emblem);
    void FillFriendList();
    void WaitForTeam();

    CPartnerRewardPage m_rewards{*this};
    bool m_bOwnsPictures = false;
};
