#pragma once

#include <array>
#include <map>

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/common/PageTabs.h"
#include "dialog/common/RankKinds.h"
#include "state/web/RankPaging.h"

namespace Ctl2D {
class CCtlReportList;
}

/// The nine rankings of the web-page screen, one tab each: ten places a page through the page tabs, the player's own
/// place below, and a menu on a row to see the player, befriend him or write to him.
///
/// Each page is asked for once a visit and kept. The replies name neither page nor kind (the own place), so a reply is
/// filed under the oldest request of its kind that is still unanswered, and one that answers nothing is dropped.
class CRankingsPage final : public CUiComponent {
public:
    explicit CRankingsPage(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the layout is loaded, on every kind of page.
    void Bind();
    /// On the rankings' frame: the first page of the overall ranking, the own place in it and its size.
    void Open();

    RankKind GetShownKind() const { return m_nRankKind; }
    PageTabPlace GetPaging() const { return m_paging; }

private:
    void OnRankTab(RankKind kind);
    /// The tab's windows, on its first page; the rest hidden.
    void ShowTab(RankKind kind);
    void OnRankNumClick(int tab);
    void Move(std::optional<PageTabPlace> paging);
    void ShowRankPage();
    void ResetRankPageButtons() const;
    void DrawPageButtons() const;
    void FillRankList(RankKind kind);
    void AskPage(RankKind kind, int page);
    void AskOwnPlace(RankKind kind);

    template <class Ack>
    void ListenPage(RankKind kind);
    void OnRankListAck(RankKind kind, std::vector<RankPlace> places);
    void OnMyRankAck(const OwnRankAck& ack);
    void DrawOwnRow(RankKind kind, const RankPlace* place);

    void OnRankRowMenu(int row);
    std::string PopRowName() const;
    CtlHandle<Ctl2D::CCtlReportList> ListOf(RankKind kind) const;
    RankExtent Extent() const { return {m_nRankKind, m_nIntegrateTotal}; }

    RankKind m_nRankKind = RankKind::Integrate;
    PageTabPlace m_paging;
    int32_t m_nIntegrateTotal = 0;
    /// By kind: the places by their index from 0, ten to a page.
    std::array<std::map<int, RankPlace>, kRankKinds> m_caches;
    std::array<CAwaitedAnswers<int>, kRankKinds> m_askedPages;
    CAwaitedAnswers<RankKind> m_askedOwn;
    std::array<std::optional<RankPlace>, kRankKinds> m_ownPlaces;
    int m_nPopRow = 0;
    CPageTabs m_pageTabs{*this};
};
