#pragma once

#include "2DControl/dialog/DlgBase.h"

struct AngelStatusAck;
enum class AngelSide : uint8_t;

/// The wish pool: both angels' levels and devotion and the bouquets owned; the choice of an angel to wish to, and the
/// ways to the wish lists and the gift showcase, which the screen opens once the pool has closed.
class CWishDlg final : public CDlgBase {
public:
    CWishDlg();

private:
    void Load() override;

    void OnStatus(const AngelStatusAck& ack);
    /// A click on a pool's box picks its angel; a double click enters at once.
    void PickAngel(AngelSide angel);
    void Leave(int32_t next);
};
