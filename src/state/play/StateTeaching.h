#pragma once

#include "state/play/PlayScreen.h"

/// The tutorial: one teaching chart, which needs nothing from the server, played alone on the stage.
class CStateTeaching final : public CPlayScreen {
private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void OnEscape() override { LeaveTo(ReturnState()); }
    void OnSongEnd() override;

    static StateId ReturnState();
};
