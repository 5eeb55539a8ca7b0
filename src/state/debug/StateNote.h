#pragma once

#include <optional>
#include <string>
#include <vector>

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlReportList.h"
#include "note/NotesShow.h"
#include "note/field/CtlNotesShow.h"
#include "state/common/Screen.h"

/// A developer's screen with one note board, set up as the room data and the options stand. It plays the teaching
/// charts, which need no key from a server, on the 2D board or on the 3D one.
class CStateNote final : public CScreen {
private:
    void Initialize() override;
    void MainStep() override;
    void Render() override;
    void Leave() override;

    void OnLoadButtonClick();
    void OnPlayButtonClick();
    void LoadChart(const std::string& name);
    void Show3DNotes();

    std::optional<CNotesShow> m_show;
    CtlHandle<Ctl2D::CCtlReportList> m_chartList;
    std::vector<std::string> m_charts;
    std::string m_strChart;
    CtlHandle<Ctl2D::CCtl3StateButton> m_solidBox;
    CtlHandle<Ctl2D::CCtlNotesShow> m_notes3D;
};
