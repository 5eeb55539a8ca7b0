#include "dialog/card/CardPages.h"

#include "dialog/card/CardOutfitBag.h"
#include "dialog/card/PlayerInformationDlg.h"

CCardPage::CCardPage(CPlayerInformationDlg& card) : CUiComponent(card), m_card(card) {}

std::vector<std::unique_ptr<CCardPage>> CreateCardPages(CPlayerInformationDlg& card) {
    std::vector<std::unique_ptr<CCardPage>> pages;
    // The order is Load's: each page sends its opening requests once it is bound.

    // The outfit bag (its Bind sends 5023).
    pages.push_back(std::make_unique<CCardOutfitBag>(card));

    // The promoter windows and the point exchange.

    // The profile and statistics pages.

    // The achievement and skill page.

    // The honour page, its slots, the badge and family-badge pages.

    // The puzzle and angel pages (the angel page's Bind sends 57009).

    // The constellation page and its stars.

    // The rights page.

    return pages;
}
