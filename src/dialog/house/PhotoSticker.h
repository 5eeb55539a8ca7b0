#pragma once

#include "2DControl/dialog/DlgBase.h"

class CPlayerInfo;

/// The love house's photo booth: both residents dress and pose, and the host takes the photo that hangs in the house.
class CPhotoSticker final : public CDlgBase {
public:
    /// The records are the love house's residents and outlive the booth.
    CPhotoSticker(bool host, const CPlayerInfo& own, const CPlayerInfo& partner);

private:
    void Load() override;
};
