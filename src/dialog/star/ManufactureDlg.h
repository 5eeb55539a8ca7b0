#pragma once

#include <memory>

#include "2DControl/dialog/DropDown.h"
#include "2DControl/dialog/Pager.h"
#include "data/star/StarTable.h"
#include "dialog/star/AgencyDlg.h"
#include "dialog/star/ProductionFigures.h"
#include "dialog/star/SpeedUpDlg.h"
#include "net/msg/StarProduction.h"

/// The stars' productions: each idle star can make records, films or magazines for its shelf, for half an hour to
/// four hours, with the output, cost and profit shown first; a running production shows its progress and can be sped
/// up with M coins.
class CManufactureDlg final : public CAgencyWaitDlg {
public:
    CManufactureDlg();
    ~CManufactureDlg() override;

    /// A study has ended: the list shows the stars' states afresh.
    void OnStudyChanged() override {
        if (IsLoaded()) RefreshStarList();
    }

private:
    void RegisterReplies() override;
    void LoadLayout() override;
    void Update() override;

    void RefreshStarList();
    void AddStarRows(StarState state);
    void UpdateRow(int slot, StarInfo& star);
    /// The star of a row of the list; null when it has gone.
    StarInfo* StarOfRow(int row) const;
    StarInfo* SettingStar() const;

    void OnProductButton(int slot, ProductKind kind);
    void OpenSetting(const StarInfo& star, ProductKind kind);
    void ShowFigures(int durationRow);
    void OnSettingCancel();
    void OnSettingEnter();
    void Produce();
    void OnProduceReply(const ProduceAck& ack);

    void OnSpeedUpButton(int slot);
    void OnSpeedUpChosen(int row);
    uint32_t SecondsLeft(int32_t starId) const;

    /// The company's figures of its level and technologies; nothing without a row of its level.
    std::optional<ProductionTerms> TermsOf(ProductKind kind) const;

    std::unique_ptr<CPager> m_pager;  ///< A page is what the list shows.
    CDropDown m_durations{*this};
    CSpeedUpDlg m_speedUp{*this, "WinManufactureDlg"};
    std::vector<CtlHandle<>> m_progressBars;
    int32_t m_nSettingStarId = 0;  ///< The star clicked, found again by its id: the list may change meanwhile.
    ProductKind m_productKind = ProductKind::Record;
    uint32_t m_nShownOutput = 0;
    int32_t m_nSpeedUpStarId = 0;
};
