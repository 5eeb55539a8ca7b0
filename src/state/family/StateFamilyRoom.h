#pragma once

#include "data/chat/ChatBar.h"
#include "state/family/FamilyRoomFurniture.h"
#include "state/family/FamilyRoomPeople.h"
#include "state/family/FamilyScreen.h"

/// A family's clubhouse: its furniture, its notice, who is in it, the chat, and the family's dialogs. Anyone may come
/// in; what they may do depends on whether it is their family and on their duty in it.
///
/// Every way out tells the server that the player has left the room, once, before the screen slides away.
class CStateFamilyRoom final : public CFamilyScreen {
public:
    /// What the side panel shows.
    enum View { kDisposalView = 0, kPeopleView = 1, kProfileView = 2 };

    CStateFamilyRoom();

    /// Slides the current view out; its end slides `view` in.
    void SwitchView(int view);
    int GetView() const { return m_nView; }

    /// The family whose room it is.
    int32_t ViewedId() const;
    const std::string& ViewedName() const;
    /// The room is the visitor's family and the visitor a formal member of it.
    bool IsOwnFamily() const;
    /// The visitor's duty in their own family.
    uint8_t OwnDuty() const;
    /// The head or the vice head of the family whose room it is.
    bool IsOwnManager() const;

    CFamilyRoomFurniture& Furniture() { return m_furniture; }
    CFamilyRoomPeople& People() { return m_people; }
    CChatBar& Chat() { return m_chat; }

private:
    void PreLoad() override;
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override { OnReturnToHallClick(); }
    void OnExit() override;
    EffectRef<> StartClosing() override;

    void BindNavigation();
    void BindDialogButtons();
    void BindNotice();
    void BindViews();
    void OnReturnToHallClick();
    void OnFamilyCenterClick();
    /// Only for a member of a family.
    void OnMyFamilyClick();
    void OnFamilyShopClick();
    void OnMessageBoardClick();
    /// The sign-in board and the treasury are for the family's own members.
    void OnCheckInClick();
    void OnFortuneClick();
    /// For the head and the vice head in their own room.
    void OnNoticeEditClick();
    void OnBadgeExchangeClick();
    void OnEventInquiryClick();
    void OnClockClick();
    void OnRoomListClick();
    void OnUserShapeClick();

    void ShowProfile();
    void ShowMCoins();
    void OnViewClosed();

    void OnNoticeAck(const FamilyRoomNoticeAck& ack);
    void OnNoticeEditAck(const FamilyNoticeAck& ack);

    int m_nView = kProfileView, m_nPreviousView = kProfileView;
    CChatBar m_chat{*this};
    CFamilyRoomFurniture m_furniture{*this};
    CFamilyRoomPeople m_people{*this};
};

/// The visitor's level as the room's profile writes it: "???" for an unknown one, and the levels above the emblems
/// counted from 1.
std::string FamilyRoomLevelText(int32_t level);
