#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "dialog/family/FamilyPageBar.h"
#include "net/msg/Family.h"
#include "state/family/FamilyCentrePart.h"

/// The families of the server by popularity or honour, eight to a page, the search by name, the detail of one
/// family, applying to it and the way into its room.
class CFamilyCentreList final : public CFamilyCentrePart {
public:
    static constexpr int kRowsPerPage = 8;

    explicit CFamilyCentreList(CStateFamilyCenter& centre) : CFamilyCentrePart(centre) {}

    void Bind() override;

    /// The first page of the current list, by popularity or honour as chosen.
    void ShowFirstPage();
    void RefreshRankList();
    /// Empties the detail panel.
    void ClearDetail();
    void AskToEnterOwnRoom();

private:
    enum class Ranking { Popularity, Honour };

    const std::vector<FamilyRecord>& CurrentList() const;
    /// While the search results are incomplete the list counts as empty.
    size_t ShownCount() const;
    const FamilyRecord* FindShown(std::string_view name, bool evenIncomplete) const;
    void ChooseRanking(Ranking ranking);
    void OnSearch();
    void OnSearchAck();
    void OnRankListClick(int row);
    void OnRankListActivate(int row);
    void OnFamilyDetailAck(const FamilyDetailAck& ack);
    void ShowFamilyDetail(const FamilyRecord& family);
    void OnApplyJoinClick();
    void OnApplyAck(const FamilyApplyAck& ack);
    void OnCancelApplyAck(const FamilyCancelApplyAck& ack);
    void OnEnterFamilyRoomClick();
    void TryToEnter(const FamilyRecord& family);

    Ranking m_ranking = Ranking::Popularity;
    bool m_bSearchMode = false;
    std::optional<FamilyRecord> m_detail;  ///< The family shown last.
    CtlHandle<Ctl2D::CCtlReportList> m_rankList;
    CFamilyPageBar m_pages{*this};
};
