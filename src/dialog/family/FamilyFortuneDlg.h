#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/RadioGroup.h"
#include "data/family/FamilyShop.h"
#include "dialog/family/FamilyPageBar.h"
#include "dialog/security/PendingSpend.h"
#include "net/msg/Family.h"

/// The name of a family shop article by its item code; empty for a code that the catalogue has no record for.
std::string FamilyArticleName(const FamilyShopCatalogue& catalogue, int32_t code);

/// What the donation box holds as an amount of M coins: 0 for nothing or anything but digits, and at most the
/// largest 32-bit number.
int32_t DonationAmount(std::string_view text);

/// The family's treasury: its donations and purchases, and a donation of the player's own. Escape leaves it open.
class CFamilyFortuneDlg final : public CDlgBase {
public:
    CFamilyFortuneDlg();
    ~CFamilyFortuneDlg() override;

    enum class Tab { Purchases = 0, Donations = 1 };
    static constexpr int kRowsPerPage = 5;
    static constexpr int kPageLabels = 6;

private:
    void Load() override;
    /// Only the dialog's own buttons close it.
    void OnEscape() override {}
    void BindDonation();
    /// A list reply: the list it carries replaces the kept one.
    template <class Record>
    void TakeLedger(int32_t result, const std::vector<Record>& records, std::vector<Record>& kept);
    void OnDonated(const FamilyDonateAck& ack);
    void ShowTab(Tab tab);
    void FillPage(int page);
    void CloseDonation();
    size_t ShownCount() const;

    CtlHandle<Ctl2D::CCtlReportList> m_donationList, m_purchaseList;
    CRadioGroup m_tabs{*this};
    CFamilyPageBar m_pages{*this};
    CPendingSpend m_donation{*this};
    std::vector<FamilyDonation> m_donations;
    std::vector<FamilyPurchase> m_purchases;
    FamilyShopCatalogue m_catalogue;
    Tab m_tab = Tab::Donations;
    int32_t m_nShownCoins = 0;
    bool m_bOwnsPictures = false;
};
