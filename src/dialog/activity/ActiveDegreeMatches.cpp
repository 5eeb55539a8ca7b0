#include "base/Format.h"
#include "dialog/activity/ActiveDegreeDlg.h"

// The next-match list: when the player's next match begins and in which stage, or that there is none, and the most
// popular round of the moment.

std::vector<std::string> NextMatchLines(const ActiveDegreeAck& summary) {
    std::vector<std::string> lines;
    if (summary.nextMatchSeconds == ActiveDegreeAck::kNoMatch) {
        lines.emplace_back("您未参与任何比赛");
    } else {
        const int32_t seconds = summary.nextMatchSeconds;
        lines.push_back(Format("您下一场比赛将于%s开始", Format("%02d:%02d", seconds / 60, seconds % 60)));
        lines.push_back(Format("您目前处于%d进%d的晋级赛", summary.stageA, summary.stageB));
    }
    if (!summary.hottestRound.empty()) lines.push_back(Format("最火爆场次为%s", summary.hottestRound));
    return lines;
}

void CActiveDegreeDlg::ShowNextMatches() const {
    m_matchList.With([this](Ctl2D::CCtlReportList& list) {
        list.DeleteAllItems();
        for (const std::string& line : NextMatchLines(m_summary)) {
            const int row = list.InsertItem("");
            list.SetCellPicture(row, 0, m_ball);
            list.SetItemText(row, 1, line);
        }
    });
}
