#pragma once

#include <optional>

#include "dialog/wedding/WeddingDlg.h"

struct HonourWearAck;
struct IntimateInfoAck;
struct IntimateTitleAck;

/// The wedding hall's dialog for intimate friends, a relation of two girls: apply, end it, change the ring, and a page
/// of the two friends with how close they are, their title and their badges.
class CIntimateFriendDlg final : public CWeddingDlg {
public:
    CIntimateFriendDlg();

private:
    static constexpr int kNoBadge = -1;

    void Load() override;
    void RefreshPage(int page) override;
    void OnMenuButton(int button) override;
    void OnSendClick() override;
    void AskForRingChange();
    void ToggleRingList();
    void ChooseRing(size_t entry);

    void OnApplyAck(const LoverApplyNotice& ack);
    void OnRingChangeAck(const RingChangeNotice& ack);

    // The friends' page (IntimateFriendPage.cpp).
    void BindFriendPage();
    void ShowFriendPage(bool shown);
    void OnFriendInfo(const IntimateInfoAck& ack);
    void ShowTitle(uint8_t title);
    void OnTitleAck(const IntimateTitleAck& ack);
    void OnBadgeSelect(int badge);
    void WearBadge(bool wear);
    void OnBadgeAck(const HonourWearAck& ack);

    std::vector<OwnedRing> m_ownedRings;
    std::optional<size_t> m_chosenRing;
    int m_nBadge = kNoBadge;
};
