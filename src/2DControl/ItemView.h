#pragma once

#include <cstdint>

namespace Ctl2D {

/// A control that draws one item in 3D. The avatar control is one; it lives in a higher folder.
class IItemView {
public:
    virtual void ShowItem(int32_t itemCode, bool maleForm) = 0;

protected:
    ~IItemView() = default;
};

}  // namespace Ctl2D
