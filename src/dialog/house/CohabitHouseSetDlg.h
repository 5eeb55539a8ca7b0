/*
 * Holds the chosen section and row, the state from which preview, prices and purchase are all
 * read.
 */
#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/RadioGroup.h"
#include "data/house/HouseStyles.h"

/// Sells the love house a wallpaper or a house effect.
class CCohabitHouseSetDlg final : public CDlgBase {
public:
    CCohabitHouseSetDlg() : CDlgBase({.layout = "CohabitHouseSetDlg\\Cohabitation.xml", .closeButton = "close"}) {}

private:
    void Load() override;
    void Refresh();
    void ShowPreview();
    void OnBuyClick();
    void OnBuyResult(int32_t result);
    // Refers to the shared list of the open section, so callers must check the row against its
    // size.
    const std::vector<HouseStyle>& Styles() const { return CHouseStyles::Get().sections[m_nSection]; }

    CRadioGroup m_tabs{*this};
    CRadioGroup m_rows{*this};
    size_t m_nSection = CHouseStyles::kWallpapers;
    int m_nRow = 0;
};
