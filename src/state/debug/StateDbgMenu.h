#pragma once

#include "state/State.h"

/// The way into the test screens: Up and Down choose a line, Enter goes there.
class CStateDbgMenu final : public IState {
private:
    void Initialize() override;
    void MainStep() override;

    void Select(int line);

    int m_nSelection = 0;
    CtlHandle<> m_arrow;
};
