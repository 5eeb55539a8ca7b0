#pragma once

#include <optional>

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/AwaitedReply.h"
#include "dialog/common/NowPlayingCaption.h"
#include "platform/Desktop.h"
#include "state/common/CohabitExchange.h"
#include "state/common/PlaceMenus.h"
#include "state/common/Screen.h"
#include "state/web/RankingsPage.h"

struct EnterChannelAck;

/// The web-page screen: one of the maker's pages, or the in-game rankings with a bar of the hall's places, by the page
/// kind that the screen which opened it wrote into the settings. It goes back there, or on to where its buttons say.
///
/// The client has no browser of its own: a page's place shows its address and opens it in the desktop's browser.
class CStateWeb final : public CScreen {
private:
    void PreLoad() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override;
    /// The rank reward: Escape over it puts it away and leaves the page as well.
    bool TakesEscapeOver(const CDlgBase& dialog) const override;

    void BindFrame(uint8_t kind);
    void BindNavigation();
    void BindPageArea();
    void ShowPage();
    void OpenPageInBrowser();
    /// The page's note follows its link on the way to the browser.
    void ShowPageOutcome();
    /// The page's place, hidden while a notice covers it.
    void ShowPageArea(bool shown);

    void OnCloseClick(bool next);
    void OnEnterClick();
    void OnChannelEnterAck(const EnterChannelAck& ack);
    void OnPlaceMenuItem(PlaceEntry entry);
    void OnFamilyClick();
    /// The contest's event sign-up, opened anew.
    void OnEventClick();
    /// Where a handler changes the way on, it does so even when the screen cannot leave.
    void LeaveWith(int32_t arrivalCode, StateId next = StateId::None, bool throughHall = false);
    /// The fade and the request, unless the screen came from none that it can go back to.
    void LeaveSequence();
    StateId Target() const;

    StateId m_nPrevState = StateId::None;
    /// None goes back to the previous screen.
    StateId m_nNextState = StateId::None;
    bool m_bPageShown = false;
    bool m_bNoBrowser = false;
    /// The match channel asked for, with the screen locked until the server answers or the answer is given up.
    CAwaitedReply m_channelEntry{*this, {.gaveUp = [] { CQelUIMgr::Get().EnableScreenLayer(true); }}};
    std::string m_strUrl;
    std::string m_strArea;
    std::optional<CLinkOpening> m_pageOpening;
    std::optional<LinkOutcome> m_shownOutcome;
    CtlHandle<> m_pageArea;
    CRankingsPage m_rankings{*this};
    CNowPlayingCaption m_caption{*this, {.shadowed = true}};
    CPlaceMenus m_menus{*this};
    CCohabitExchange m_cohabitation{*this, CohabitVenue::Family};
};
