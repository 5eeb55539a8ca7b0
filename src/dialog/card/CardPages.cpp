#include "dialog/card/CardPages.h"

#include "dialog/card/CardAngelPage.h"
#include "dialog/card/CardBadgePage.h"
#include "dialog/card/CardEffortPage.h"
#include "dialog/card/CardFamilyBadgePage.h"
#include "dialog/card/CardHonourPage.h"
#include "dialog/card/CardOutfitBag.h"
#include "dialog/card/CardProfilePage.h"
#include "dialog/card/CardPromoter.h"
#include "dialog/card/CardPuzzlePage.h"
#include "dialog/card/CardRightsPage.h"
#include "dialog/card/CardStatsPage.h"
#include "dialog/card/CardZodiacPage.h"
#include "dialog/card/MonsterHandbookPanel.h"
#include "dialog/card/PlayerInformationDlg.h"

CCardPanel::CCardPanel(CPlayerInformationDlg& card) : CUiComponent(card), m_card(card) {}

void CCardPanel::BindSubWindow(std::string_view opener, std::string_view window, std::string_view closer,
                               std::string_view under, Action opened) {
    HideCtrl(window);
    OnClick(opener, [this, window, under, opened = std::move(opened)] {
        ShowCtrl(window);
        DisableCtrl(under);
        if (opened) opened();
    });
    OnClick(closer, [this, window, under] {
        HideCtrl(window);
        EnableCtrl(under);
    });
}

std::vector<std::unique_ptr<CCardPanel>> CreateCardPages(CPlayerInformationDlg& card) {
    std::vector<std::unique_ptr<CCardPanel>> pages;
    // The order is Load's: each page sends its opening requests once it is bound.

    // The outfit bag (its Bind sends 5023).
    pages.push_back(std::make_unique<CCardOutfitBag>(card));

    // The promoter windows and the point exchange.
    pages.push_back(std::make_unique<CCardPromoter>(card));

    // The profile and statistics pages.
    pages.push_back(std::make_unique<CCardProfilePage>(card));
    pages.push_back(std::make_unique<CCardStatsPage>(card));

    // The achievement and skill page.
    pages.push_back(std::make_unique<CCardEffortPage>(card));

    // The badge and family-badge pages.
    pages.push_back(std::make_unique<CCardBadgePage>(card));
    pages.push_back(std::make_unique<CCardFamilyBadgePage>(card));

    // The puzzle and angel pages (the angel page's Bind sends 57009).
    pages.push_back(std::make_unique<CCardPuzzlePage>(card));
    pages.push_back(std::make_unique<CCardAngelPage>(card));

    // The monster handbook, opened by "btn_ec".
    pages.push_back(std::make_unique<CMonsterHandbookPanel>(card));

    // The constellation page and its stars.
    pages.push_back(std::make_unique<CCardZodiacPage>(card));

    // The rights page.
    pages.push_back(std::make_unique<CCardRightsPage>(card));

    // Last, the honour page and its slots.
    pages.push_back(std::make_unique<CCardHonourPage>(card));

    return pages;
}
