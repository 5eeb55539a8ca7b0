#pragma once

#include "dialog/star/AgencyDlg.h"

/// The star agency's offers of satisfaction for M coins: the player picks one of three and confirms a question that
/// tells the agency's satisfaction now. The screen hears the purchase's reply.
class CApproveDlg final : public CAgencyDlg {
public:
    static constexpr int kOffers = 3;

    CApproveDlg();
    ~CApproveDlg() override;

    int GetOffer() const { return m_nOffer; }

private:
    void Load() override;
    void Choose(int offer);
    void Accept();

    int m_nOffer = 0;
};
