#pragma once

#include <optional>
#include <string>
#include <vector>

#include "2DControl/controls/CtlReportList.h"
#include "note/NotesShow.h"
#include "state/common/Screen.h"

/// A developer's screen with one note board, set up as the room data and the options stand. It plays the teaching
/// charts, which need no key from a server.
class CStateNote final : public CScreen {
private:
    void Initialize() override;
    void MainStep() override;
    void Render() override;
    void Leave() override;

    void OnLoadButtonClick();
    void OnPlayButtonClick();
    void LoadChart(const std::string& name);

    std::optional<CNotesShow> m_show;
    CtlHandle<Ctl2D::CCtlReportList> m_chartList;
    std::vector<std::string> m_charts;
    std::string m_strChart;
};
