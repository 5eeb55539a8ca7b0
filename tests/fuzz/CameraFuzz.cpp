// A camera path, played past its end, and a camera set, whose entries name the sample's paths.
#include "FuzzSupport.h"
#include "base/Gbk.h"
#include "system/files/ArcFile.h"
#include "system/files/Pack.h"
#include "system/render/Camera.h"
#include "system/render/CameraMgr.h"
#include "system/render/CameraSets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The sample's paths lie loose beside the set, which the archive would otherwise shadow.
    static CCameraMgr& cameras = []() -> CCameraMgr& {
        Fuzz::PrepareInstallation(true);
        for (const std::string& name : CArcFile::MemberNames()) {
            if (!Gbk::EndsWithNoCase(name, ".cv")) continue;
            if (const auto path = CArcFile::LoadMember(*CArcFile::Find(name))) Fuzz::PutFile("Datas\\" + name, *path);
        }
        CArcFile::Shutdown();
        static CCameraMgr manager;
        return manager;
    }();
    const ByteView input(data, size);
    Fuzz::PutFile("fuzz.cv", input);
    Fuzz::PutFile(std::string("Datas\\Camera\\") + std::string(kCameraSetNames[0]), input);
    Fuzz::Refusable([] {
        CCamera camera("fuzz.cv:1");
        for (int frame = 0; frame < 4; ++frame) {
            Fuzz::StepClock(700);
            camera.Update();
            (void)camera.GetViewMatrix();
        }
    });
    Fuzz::Refusable([] {
        cameras.LoadCameraSet(0);
        for (int frame = 0; frame < 4; ++frame) {
            Fuzz::StepClock(700);
            cameras.Update();
        }
    });
    cameras.ClearCameras();
    SelectDefaultPack();
    return 0;
}
