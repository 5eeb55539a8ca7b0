#pragma once

#include <array>
#include <string>

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "data/star/AgencyTables.h"
#include "net/msg/StarAgency.h"

class CStateSuperStar;
struct StarInfo;

/// The company panel and the ten star slots of the star agency's screen, with the collections from the shelves and
/// the company's tier upgrade.
class CAgencyPanel final : public CUiComponent {
public:
    explicit CAgencyPanel(CStateSuperStar& screen);

    /// Once the layout is there: reads the agency's tables and binds the panel's controls.
    void Init();
    /// Takings, level and evaluation, and Up_btn at the end of a tier.
    void RefreshCompanyLabels();
    /// Shows the collect button of each star whose production has finished.
    void ShowProductionPictures();

private:
    // The tables, in the table pack.
    static void LoadCompanyInfo();
    static void LoadStarExpTable();
    static void LoadShopExpTable();
    static void LoadCustomerNames();

    void Update() override;
    /// Empty until the agency's figures come.
    void ClearBar(std::string_view name);
    void RefreshPanel();
    void ShowRecordButton();
    void ShowSoldOutSlots();

    void ShowStarSlot(size_t slot, const StarInfo& star);
    void EmptySlot(size_t slot);
    /// The slots of a star list; the number of slots that hold an own star.
    size_t ShowShelves(const std::vector<ShelfRow>& shelves);

    void OnProduce(int button);
    void Collect(int32_t starId);
    /// The collect button of the own star of that id.
    void HideProduceButton(int32_t starId);
    /// The star's production has been taken from it.
    void ClearProduction(StarInfo& star);

    void OnCompanyInfo(const CompanyInfoAck& ack);
    void OnStarSlots(const StarSlotsAck& ack);
    void OnStarRefresh(const StarRefreshAck& ack);
    void OnCollect(const CollectAck& ack);
    void OnCollectAnyway(const CollectAnywayAck& ack);
    /// Up_btn: the tier's upgrade, once until its answer comes.
    void AskTierUpgrade();
    void OnUpgrade(const UpgradeAck& ack);

    CStateSuperStar& m_screen;
    /// The name that each slot shows, empty for a slot without a star.
    std::array<std::string, kAgencySlots> m_slotStars;
    /// The star whose collection waits for the player's answer.
    int32_t m_nPendingStar = 0;
    /// The agency's own upgrade; the button comes back when it goes unanswered.
    CAwaitedReply m_tierUpgrade{*this, {.gaveUp = [this] { EnableCtrl("Up_btn"); }}};
};
