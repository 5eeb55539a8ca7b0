// A 3D effect (.eft), played for two seconds once it has loaded.
#include "FuzzSupport.h"
#include "system/effect/EffectHandle.h"
#include "system/effect/EffectKind.h"
#include "system/effect/EffectPool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    static CEffectPool pool;
    Fuzz::Refusable([&] {
        const EffectKind kind(ByteView(data, size));
        CEffectHandle owner;
        pool.Create(&kind, {.owner = &owner});
        for (int step = 0; step < 100; ++step) pool.Step();
        pool.ReleaseAll();
    });
    pool.ReleaseAll();
    return 0;
}
