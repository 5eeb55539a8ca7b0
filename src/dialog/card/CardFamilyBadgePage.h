#pragma once

#include <vector>

#include "dialog/card/CardPanel.h"
#include "net/msg/Family.h"

/// The family-badge page: the family badges the shown player has collected, ten at a time with a count each.
class CCardFamilyBadgePage final : public CCardPanel {
public:
    explicit CCardFamilyBadgePage(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;

    static constexpr int kShown = 10;
    /// How many family badges there are.
    static constexpr int kAllBadges = 50;

private:
    void OnBadges(const FamilyBadgesAck& ack);
    /// Shows ten badges from `first`, when ten are left from there.
    void OnScroll(int first);
    void ClearSlots();
    void ShowFrom(size_t first);

    std::vector<FamilyBadge> m_vecBadges;
};
