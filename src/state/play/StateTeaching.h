#pragma once

#include "state/play/PlayScreen.h"
#include "state/play/TeachingSteps.h"

/// The tutorial: one teaching chart, which needs nothing from the server, played alone on the stage. Its instructions
/// change with the measures, and the client scores the hits itself.
class CStateTeaching final : public CPlayScreen {
private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnEscape() override { LeaveTo(ReturnState()); }
    void OnSongEnd() override;

    /// The instruction of the measure that the chart has reached.
    void ShowStep();
    /// What the hits so far score.
    void ShowScore();
    static StateId ReturnState();

    std::vector<TeachingStep> m_steps;
    std::optional<size_t> m_shownStep;
    int32_t m_nScore = 0;
};
