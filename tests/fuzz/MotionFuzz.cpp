// A motion (.mot), applied to the sample's player skeleton along its length.
#include "FuzzSupport.h"
#include "system/render/HierarchyRes.h"
#include "system/render/MotionRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The archive must be open before the skeleton is set up, as FirstMember searches it.
    Fuzz::PrepareInstallation(true);
    static CHierarchyRes& skeleton = []() -> CHierarchyRes& {
        static CHierarchyRes loaded;
        Fuzz::PutFile("body.hrc", Fuzz::FirstMember(".hrc"));
        loaded.LoadFromFile("body.hrc");
        return loaded;
    }();
    Fuzz::PutFile("fuzz.mot", ByteView(data, size));
    CMotionRes motion;
    if (!motion.LoadFromFile("fuzz.mot")) return 0;
    const float length = motion.GetLength();
    // A length of 3 gives 0, 1, 3, 6 and -1: the ends, a point inside, and both sides beyond. Only
    // 6 passes true as the last argument.
    for (const float at : {0.0f, length / 3, length, length * 2, -1.0f}) {
        motion.Apply(at, 1, skeleton, at > length);
        skeleton.UpdateBones(Matrix{});
    }
    return 0;
}
