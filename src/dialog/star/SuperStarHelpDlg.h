#pragma once

#include "dialog/star/AgencyDlg.h"

/// The agency's help: four pictures, paged one at a time; it closes from the last.
class CSuperStarHelpDlg final : public CAgencyDlg {
public:
    static constexpr int kPages = 4;

    CSuperStarHelpDlg();

private:
    void Load() override;
    void ShowPage(int page);

    int m_nPage = 0;
};
