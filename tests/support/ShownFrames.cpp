/*
 * Steps the client with drawing on and compares each newly presented picture, pixel by pixel, with
 * the first one presented.
 */
#include "support/ShownFrames.h"

#include "drive/Harness.h"
#include "platform/Device.h"

ShownFrames WatchShownFrames(CHarness& client, const std::function<bool()>& done, int after, int limit) {
    client.SetDrawing(true);
    CDevice& device = CDevice::Get();
    device.KeepShownFrames();
    ShownFrames shown;
    const auto step = [&] {
        const int before = device.CountShownFrames();
        client.Step();
        // A step that presents nothing leaves the count as it was, so it adds neither a first
        // picture nor a change.
        if (device.CountShownFrames() == before) return;
        if (!shown.first) shown.first = device.GetLastShownFrame();
        else if (device.GetLastShownFrame().pixels != shown.first->pixels)
            shown.others.push_back(device.CountShownFrames());
    };
    for (int frame = 0; frame < limit && !done(); ++frame) step();
    for (int frame = 0; frame < after; ++frame) step();
    device.StopKeepingShownFrames();
    return shown;
}
