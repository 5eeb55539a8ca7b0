#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/RadioGroup.h"
#include "dialog/family/BadgePicker.h"
#include "net/msg/Family.h"

/// How a special badge stands for a player who has reached a level of them.
enum class SpecialBadgeMark { Reached, Current, Unreached };

/// Badge `badge` counts from 0, the level from 1; level 0 has reached none.
constexpr SpecialBadgeMark SpecialBadgeMarkOf(int badge, int level) {
    if (badge < level - 1) return SpecialBadgeMark::Reached;
    return badge == level - 1 ? SpecialBadgeMark::Current : SpecialBadgeMark::Unreached;
}

/// The special badges by the level the player has reached, and the family badges the player holds, fifteen at a
/// time, of which the chosen one can be exchanged. Escape leaves it open; the server checks every exchange.
class CBadgeExchangeDlg final : public CDlgBase {
public:
    static constexpr int kSpecialBadges = 5;
    static constexpr int kFamilyBadges = 50;
    static constexpr int kSlots = 15;

    CBadgeExchangeDlg();
    ~CBadgeExchangeDlg() override;

private:
    enum Tab { kSpecialTab, kFamilyTab };

    void Load() override;
    /// Only the dialog's own buttons close it.
    void OnEscape() override {}
    void ShowSpecialBadges(int level) const;
    void OnTab(int tab);
    /// The counts and covers of the slots from `position`.
    void ShowCounts(int position) const;
    void OnBadges(const FamilyBadgesAck& ack);
    void OnExchanged(const BadgeExchangeAck& ack);
    static void AskBadges();

    CRadioGroup m_tabs{*this};
    CBadgePicker m_picker{*this};
    std::vector<FamilyBadge> m_badges;  ///< As the last list had them.
    bool m_bOwnsPictures;
};
