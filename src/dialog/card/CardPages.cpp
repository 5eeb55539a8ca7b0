#include "dialog/card/CardPages.h"

#include "dialog/card/CardEffortPage.h"
#include "dialog/card/CardPromoter.h"
#include "dialog/card/CardRightsPage.h"
#include "dialog/card/CardZodiacPage.h"
#include "dialog/card/PlayerInformationDlg.h"

CCardPage::CCardPage(CPlayerInformationDlg& card) : CUiComponent(card), m_card(card) {}

std::vector<std::unique_ptr<CCardPage>> CreateCardPages(CPlayerInformationDlg& card) {
    std::vector<std::unique_ptr<CCardPage>> pages;
    // The order is Load's: each page sends its opening requests once it is bound.

    // The outfit bag (its Bind sends 5023).

    // The promoter windows and the point exchange.
    pages.push_back(std::make_unique<CCardPromoter>(card));

    // The profile and statistics pages.

    // The achievement and skill page.
    pages.push_back(std::make_unique<CCardEffortPage>(card));

    // The honour page, its slots, the badge and family-badge pages.

    // The puzzle and angel pages (the angel page's Bind sends 57009).

    // The constellation page and its stars.
    pages.push_back(std::make_unique<CCardZodiacPage>(card));

    // The rights page.
    pages.push_back(std::make_unique<CCardRightsPage>(card));

    return pages;
}
