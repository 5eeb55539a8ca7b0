#pragma once

#include <functional>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/item/BagSession.h"
#include "net/msg/Item.h"

/// The names of the panel's kinds of item in effect, in its order.
std::string_view PanelKindName(size_t kind);
/// The panel's kind of an item that can be used from the bag; nothing for the rest.
std::optional<size_t> PanelKindOfCode(int32_t code);
/// What the row of a kind takes off: the code in effect, kNoItem for none, or nothing for the rows without a slot of
/// their own (the invisibility potion and the event item).
std::optional<int32_t> TakeOffCode(const CPlayerInfo& own, size_t kind);
/// Whether taking the item off loses it, so that the player is asked first: the anti-kick card, and a double card
/// but for the ones that keep.
bool LosesOnTakeOff(const CPlayerInfo& own, int32_t code);

/// The eight rows of what is in effect: by kind on five pages, or the motion cards or the P cards in effect; and the
/// two backgrounds above them. Acting on a row takes its item off.
class CEquippedPanel final : public CUiComponent {
public:
    enum class Mode { Kinds, MotionCards, PCards };
    static constexpr int kRows = 8;
    static constexpr int kKindPages = 5;

    CEquippedPanel(CUiScope& owner, BagSession& session) : CUiComponent(owner), m_session(session) {}

    void Bind();
    /// In the current mode.
    void Redraw();
    /// Turns the kind pages to that of an item just used.
    void BringToPageOf(int32_t code);
    /// After a use: the card lists for a card's position, else the kinds.
    void ShowModeOf(int16_t position);
    /// Asks first if the item is lost, then sends the take-off and locks the bag.
    void TakeOff(int32_t code);

    /// The rows of the title card and the radar open their windows.
    std::function<void(int32_t card)> m_openTitles;
    std::function<void()> m_openRadar;

private:
    void SetMode(Mode mode);
    /// The kinds again, on the page of the first kind; drawn by the caller.
    void LeaveCards();
    void OnCloseCard();
    void DrawCommon();
    void ShowKindPage();
    void DrawCards(const std::vector<CBagItem>& cards, int firstRow, bool pCards);
    void OnPanelPage(int step);
    void OnEquippedItemAction(int row);
    void OpenRadarFromEquipped(int row);
    void OnTakeOffConfirmed(int32_t code);
    void OnCharBack();
    void OnListBack();
    void OnBackgroundCard(const BackgroundCardAck& ack);
    const std::vector<CBagItem>& Cards() const;
    int CardPageCount() const;

    BagSession& m_session;
    Mode m_mode = Mode::Kinds;
    int m_nFirstKind = 0;
    int m_nPage = 1;
    int m_nFirstCard = 0;
};
