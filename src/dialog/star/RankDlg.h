#pragma once

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/Pager.h"
#include "dialog/star/AgencyDlg.h"

struct StarRanking;
struct StarRankingAck;

/// The agencies' level and sales rankings, ten a page, with the player's own place in a row of its own when the
/// list does not reach it. Pages that came once are shown again from the agency's data; going forward asks again.
class CRankDlg final : public CAgencyDlg {
public:
    enum class Kind : int32_t { Sales = 1, Level = 2 };

    static constexpr int kPageSize = 10;

    CRankDlg();

    void OnNetMsg(const CMsg& msg) override;

private:
    void Load() override;
    void OnTabClick(std::string_view tab);
    /// The shown ranking from its first page.
    void RequestFirstPage();
    void Request();
    void OnRankingReply(Kind kind, const CMsg& msg);
    void OnRanking(Kind kind, const StarRankingAck& ack);
    void OnPageTurned();
    void ShowList();

    StarRanking& Shown() const;
    CAwaitedAnswers<int32_t>& PendingPages(Kind kind) { return kind == Kind::Sales ? m_sellPages : m_levelPages; }

    Kind m_kind = Kind::Sales;
    /// The rows come page by page: turning back shows what has come, turning forward asks for the page.
    CPager m_pager{*this, kPageSize};
    int m_nListedPage = 0;
    /// The page of each request that waits for its reply, oldest first; a reply tells its page only by its rows.
    CAwaitedAnswers<int32_t> m_levelPages, m_sellPages;
};
