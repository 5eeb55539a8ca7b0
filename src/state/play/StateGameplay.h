#pragma once

#include "state/play/PlayScreen.h"

/// An ordinary game: one round of the room's song, in any chart family, with the room's players. It waits for the
/// others behind the barrier, plays, shows the results and goes back to the room.
class CStateGameplay final : public CPlayScreen {
public:
    CStateGameplay() { m_bDrawsStageProps = true; }

private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnSongEnd() override;
    void OnChartStarting(CNewNote& engine) override;
    void StepCapMarkKeys();
    /// The two Shift keys lean a lean board one panel to their side.
    void StepLeanKeys();
};
