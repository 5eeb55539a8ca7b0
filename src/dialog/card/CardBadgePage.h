#pragma once

#include <array>
#include <string_view>

#include "dialog/card/CardPanel.h"

/// The names of the sixteen badges, badge 1 first: the twelve constellations, then four cartoon friends.
extern const std::array<std::string_view, 16> kCardBadgeNames;

/// The badge pages of the information window: the shown player's sixteen badges on two pages, and the button that
/// closes the card for the couple certificate of its player.
class CCardBadgePage final : public CCardPanel {
public:
    explicit CCardBadgePage(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;

    static constexpr int kBadgeCount = 16, kFirstPageBadges = 12;

private:
    /// Page 0 shows badges 1 to 12, page 1 badges 13 to 16.
    void ShowPage(int page);
    /// Closes the card so that its screen opens the couple certificate of the card's player.
    void OnCertificateClick();

    uint16_t m_wBadgeBits = 0;
};
