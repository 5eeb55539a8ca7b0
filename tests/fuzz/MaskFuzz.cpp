// A stage's walk mask and a control's hit mask, which share a form.
#include "2DControl/controls/HitMask.h"
#include "FuzzSupport.h"
#include "scene/stage/WalkMask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("fuzz.msk", ByteView(data, size));
    CWalkMask walk;
    if (walk.Load("fuzz.msk")) {
        for (const int64_t at : {int64_t{-1}, int64_t{0}, static_cast<int64_t>(size) * 8, int64_t{1} << 40})
            (void)walk.Test(at);
    }
    if (const auto hit = Ctl2D::CHitMask::Load("fuzz.msk")) {
        for (const size_t at : {size_t{0}, size * 8, ~size_t{0}}) (void)hit->IsSet(at);
    }
    return 0;
}
