#pragma once

#include <array>

#include "2DControl/dialog/Pager.h"
#include "2DControl/dialog/UiScope.h"

class CPlayerInfo;
class CStateSuperStar;
struct FriendCompaniesAck;
struct FriendListAck;
struct FriendStarsAck;
struct HelpStudyAck;
struct StarInfo;
struct SuperStarCompanyInfo;
struct FriendCompanyRow;

/// A friend's company as its page's reply gives it: the owner's look placed slot by slot, a code of a kind that has no
/// slot left out.
SuperStarCompanyInfo MakeFriendCompany(const FriendCompanyRow& row);
/// The friend's figure as the friends panel dresses it: the company's look, no code in slot 8, and a body by gender.
CPlayerInfo DressFriendFigure(const CPlayerInfo& cached, const SuperStarCompanyInfo& company);

/// The friends' agencies: the friends panel, seven friends a page, the visit, and in a friend's agency stealing
/// products and helping its studying stars.
class CAgencyFriends final : public CUiComponent {
public:
    static constexpr int kPageSize = 7;

    explicit CAgencyFriends(CStateSuperStar& screen);

    /// Once the screen's layout is loaded.
    void Bind();
    /// The screen shows a friend's agency: its street with the friend's customers, and the friend's stars asked for.
    void StartVisit();
    void RequestFriendPage();
    void ShowFriendPage();

private:
    void OnFriendList(const FriendListAck& ack);
    void OnFriendCompanies(const FriendCompaniesAck& ack);
    void OnFriendStars(const FriendStarsAck& ack);
    void OnHelped(const HelpStudyAck& ack);
    /// The pager has turned to another page: it is asked for.
    void OnPageTurned();
    void Visit(int entry);
    /// Every entry hidden, empty, unchecked and disabled.
    void ClearEntries();
    void ShowFriendAvatar(const CPlayerInfo& figure, int entry, int position, bool enabled);
    void ShowHelpStudyStar(const StarInfo* star);
    void StepStudyingStar(bool next);
    void EnableHelpButtons(bool enabled);
    std::string OwnerOnScreen() const;

    CStateSuperStar& m_screen;
    std::array<int, kPageSize> m_entryPositions{};  ///< The friend's place in the list, by entry.
    CPager m_pager{*this, kPageSize};
    bool m_bShowingPage = false;  ///< The page shown is being set: the pager's turn is no request.
};
