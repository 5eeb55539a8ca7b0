#pragma once

#include <array>
#include <map>

#include "2DControl/dialog/Pager.h"
#include "dialog/star/AgencyDlg.h"
#include "net/msg/StarStreet.h"

/// A customer's progress thresholds by level; its row of the customer table.
struct CustomerThresholdRow {
    int32_t threshold1 = 0, threshold2 = 0, threshold3 = 0;

    /// Levels 1 and 2 have their own; 3 and 4 share the third.
    int32_t ForLevel(int32_t level) const { return level <= 1 ? threshold1 : level == 2 ? threshold2 : threshold3; }
};

/// Product kinds that a customer of that level buys, as the labels record, film and magazine show them.
std::array<bool, 3> KindsBoughtAtLevel(int32_t level);

/// The star agency's book of customers: sixty kinds on six pages of ten. An opened customer shows its model and its
/// progress towards the next level; the chosen one is shown large with its name, level and what it buys.
class CCustomerDlg final : public CAgencyDlg {
public:
    static constexpr int kPageSize = 10, kPages = 6;

    CCustomerDlg();
    ~CCustomerDlg() override;

private:
    void Load() override;
    void OnCustomerList(const CustomerListAck& ack);
    /// The pager's page.
    void ShowPage();
    void ShowPageProgress();
    void ShowSelectedProgress(int slot);
    void OnCustomerClick(int slot);
    /// Shows the pager's page, its button chosen, with its first customer.
    void GoToPage(int page);
    /// The customer of the current page's slot, if it has been opened.
    const CustomerRow* ShownCustomer(int slot) const;
    const CustomerThresholdRow* ThresholdsOf(int32_t customer) const;

    CPager m_pager{*this, kPageSize};
    std::map<int32_t, CustomerRow> m_customers;
    std::vector<CustomerThresholdRow> m_thresholds;
};
