// A camera path, played past its end.
#include "FuzzSupport.h"
#include "system/render/Camera.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("fuzz.cam", ByteView(data, size));
    Fuzz::Refusable([] {
        CCamera camera("fuzz.cam:1");
        for (int frame = 0; frame < 4; ++frame) {
            Fuzz::StepClock(700);
            camera.Update();
            (void)camera.GetViewMatrix();
        }
    });
    return 0;
}
