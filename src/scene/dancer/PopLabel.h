#pragma once

#include "2DControl/CtlHandle.h"

/// Makes a label grow from nothing to its full size, stay for a second and go. Main thread.
class CPopLabel {
public:
    /// It grows a tenth every `stepMs`; with 0, every frame, and the second then counts from the start.
    explicit CPopLabel(uint32_t stepMs) : m_nStepMs(stepMs) {}

    /// Does nothing while a label is showing.
    void Show(CtlHandle<> label);
    void Update();

private:
    void ApplyScale() const;

    uint32_t m_nStepMs;
    CtlHandle<> m_label;
    int m_nStep = 0;
    uint32_t m_nStamp = 0;
};
