#pragma once

#include <array>
#include <string_view>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/item/Materials.h"
#include "data/shop/FlashSale.h"
#include "net/msg/ActiveDegree.h"
#include "net/msg/Refine.h"
#include "system/Screens.h"
#include "system/render/PictureRecord.h"

/// Where the activity box asks the screen that holds it to go. The first eight are its reminder rows, in their order.
enum class ActivityRequest : uint8_t {
    PlayerList,
    ActivityScreen,
    Locker,
    ItemBag,
    PartnerInfo,
    Community,
    Alchemy,
    Planting,
    Shopping,
    Event,
};
constexpr size_t kActivityRequestCount = 10;
constexpr int kReminderRows = 8;

/// The requests whose buttons a screen enables; the others stay disabled.
struct ActivityButtons {
    std::array<bool, kActivityRequestCount> enabled{};
};
/// By the current screen and, in the community hall, its area.
ActivityButtons ActivityButtonsFor(StateId screen, int32_t hallArea);

/// The level and experience still needed, as the summary shows them. The server's level is raised to what the
/// experience has reached on the ladder.
struct ActivityLevel {
    uint16_t level;     ///< From 1.
    int32_t expToNext;  ///< 0 at the top.
};
ActivityLevel ActivityLevelOf(int32_t exp, int16_t levelIndex);

/// The rows of the next-match list.
std::vector<std::string> NextMatchLines(const ActiveDegreeAck& summary);

/// Recipes whose every material is owned in the count that it needs.
int MakeableRecipeCount(std::span<const RefineStockPair> stock);

/// What stands between the player and leaving the game: the level and the experience still to gain, eight reminders
/// of what waits in the game with buttons that ask the screen to go there, the next match, and the flash sale with its
/// countdown, under a carousel that turns every five seconds. "ExitGame" ends the program; "Close" and "ComeBack"
/// return to it. The screen that holds the box reads its requests (TakeRequest) and closes it.
class CActiveDegreeDlg final : public CDlgBase {
public:
    static constexpr uint32_t kCarouselPeriodMs = 5000;
    static constexpr int kCarouselButtons = 5;

    CActiveDegreeDlg();

    /// Whether the request is set; clears it.
    bool TakeRequest(ActivityRequest request);
    bool IsRequested(ActivityRequest request) const { return m_requests[Index(request)]; }

    /// Redraws the summary; while `lock` is not 0 only the level is worked out and the buttons do nothing.
    void Refresh(int lock);

    int32_t GetAlchemyCount() const { return m_nAlchemyCount; }
    uint16_t GetLevel() const { return m_level.level; }
    /// The carousel button shown last, from 1.
    int GetCarouselButton() const { return m_nShownButton; }
    const CFlashSale& Sale() const { return m_sale; }

private:
    static size_t Index(ActivityRequest request) { return static_cast<size_t>(request); }

    void Load() override;
    void Update() override;

    // The summary and its reminders.
    void BindSummary();
    void OnGoTo(ActivityRequest request);
    void OnSummary(const ActiveDegreeAck& ack);
    void OnMaterials(const RefineDataAck& ack);
    void ShowReminders() const;

    // The next matches.
    void ShowNextMatches() const;

    // The flash sale and its countdown.
    void BindSale();
    void OnSaleList(const SaleListAck& ack);
    void OnSaleState(const SaleStateAck& ack);
    void PollSale();
    void UpdateCountdown();

    // The carousel.
    void OnCarousel(int button);
    /// The page of a button, without moving the turning on.
    void ShowCarouselPage(int button);
    void TurnCarousel();

    std::array<bool, kActivityRequestCount> m_requests{};
    ActiveDegreeAck m_summary;
    ActivityLevel m_level{1, 0};
    int32_t m_nAlchemyCount = 0;
    int m_nLock = 0;

    CFlashSale m_sale;
    bool m_bSaleActive = false;

    uint32_t m_nLastRotation = 0;
    int m_nCarouselIndex = 1;
    int m_nShownButton = 0;
    PictureRecord m_ball;

    CtlHandle<Ctl2D::CCtlReportList> m_matchList;
    CtlHandle<Ctl2D::CCtlLabel> m_time;
    CtlHandle<Ctl2D::CCtlEdit> m_explanation;
    std::array<CtlHandle<Ctl2D::CCtlButton>, kCarouselButtons> m_carousel;
};
