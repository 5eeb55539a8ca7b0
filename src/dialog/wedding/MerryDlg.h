#pragma once

#include "dialog/wedding/WeddingDlg.h"

/// The wedding hall's dialog for lovers: apply to another player with a couple ring, end the relation, or offer the
/// lover another ring.
class CMerryDlg final : public CWeddingDlg {
public:
    CMerryDlg();

private:
    void Load() override;
    void RefreshPage(int page) override;
    void OnMenuButton(int button) override;
    void OnSendClick() override;
    void ListRings();
    void OnRingListSelect(int row);
    void OnChangeListSelect(int row);
    /// Both lists choose the one ring.
    void ChooseRing(int row, std::string_view label, std::string_view list);

    void OnApplyAck(const LoverApplyNotice& ack);
    void OnRingChangeAck(const RingChangeNotice& ack);
    void OnCoupleEvent(const CoupleEventNotice& notice);

    std::vector<OwnedRing> m_ownedRings;
    uint8_t m_byRing = 0;  ///< Chosen in either list; 0 is none.
};
