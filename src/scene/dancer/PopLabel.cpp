/*
 * Scales a label up in ten steps, holds it and hides it, with Show starting the run and Update
 * carrying it on.
 */
#include "scene/dancer/PopLabel.h"

#include "system/InstanceMgr.h"

namespace {
constexpr int kSteps = 10;
constexpr uint32_t kHoldMs = 1000;
}  // namespace

void CPopLabel::Show(CtlHandle<> label) {
    if (m_label) return;
    m_label = label.Show();
    m_nStep = 0;
    m_nStamp = LocalTime().Now();
    // Applied at step 0 too, so the label isn't seen at full size before the first Update.
    ApplyScale();
}

void CPopLabel::Update() {
    if (!m_label) return;
    if (m_nStep < kSteps && LocalTime().CheckElapsed(m_nStamp, m_nStepMs, m_nStepMs != 0)) {
        ++m_nStep;
        ApplyScale();
    }
    if (m_nStep == kSteps && LocalTime().HasElapsed(m_nStamp, kHoldMs)) {
        m_label.Hide();
        // An empty handle is what lets the next Show through.
        m_label = {};
    }
}

void CPopLabel::ApplyScale() const {
    const float scale = static_cast<float>(m_nStep) / kSteps;
    if (auto* label = m_label.Get()) label->SetScale({scale, scale});
}
