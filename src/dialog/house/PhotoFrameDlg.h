#pragma once

#include "2DControl/dialog/DlgBase.h"

/// One of three decorative frames laid over the stage for a couple's photo. It only shows its frame, until its owner
/// takes it away.
class CPhotoFrameDlg final : public CDlgBase {
public:
    static constexpr int kFrameCount = 3;

    /// `frame` is 0 to 2; any other number shows no frame.
    explicit CPhotoFrameDlg(int frame)
        : CDlgBase({.layout = "PhotoFrameDlg\\PhotoFrameDlg.xml", .disableScreen = false}), m_nFrame(frame) {}

    int GetFrame() const { return m_nFrame; }

private:
    void Load() override;
    /// The escape key leaves the frame to its owner.
    void OnEscape() override {}

    int m_nFrame;
};
