// A layout, loaded as a screen's by the UI manager, with the sample's interface pictures.
#include "2DControl/QelUIMgr.h"
#include "FuzzSupport.h"
#include "platform/Window.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareRenderer();
    static CWindow window;
    static CInputMgrDInput input;
    static CQelUIMgr& ui = []() -> CQelUIMgr& {
        static CQelUIMgr manager;
        input.Initialize();
        manager.Initialize();
        return manager;
    }();
    Fuzz::PutFile("Datas\\UI\\Fuzz\\Screen.xml", ByteView(data, size));
    SelectPack(kUiPack);
    // Some controls look for their parts in their first update.
    Fuzz::Refusable([] {
        ui.LoadScreenLayout("Fuzz\\Screen.xml");
        ui.Update();
    });
    SelectDefaultPack();
    return 0;
}
