// A UI folder's picture lists. An input is the sizes of pid.dat and ani.dat (u32 each), then the three files.
#include "FuzzSupport.h"
#include "system/render/PictureLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::Refusable([&] {
        CByteReader in(ByteView(data, size));
        const uint32_t pidSize = in.U32(), aniSize = in.U32();
        PictureListFiles files;
        const ByteView pid = in.ReadBytes(std::min<size_t>(pidSize, in.Remaining()));
        const ByteView ani = in.ReadBytes(std::min<size_t>(aniSize, in.Remaining()));
        const ByteView ann = in.ReadBytes(in.Remaining());
        files = {Bytes(pid.begin(), pid.end()), Bytes(ani.begin(), ani.end()), Bytes(ann.begin(), ann.end())};
        (void)ReadPictureNames(files.ani);
        (void)ReadPictureLists(files);
    });
    return 0;
}
