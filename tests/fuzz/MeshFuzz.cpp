// A mesh (.msh), with its textures looked for beside it.
#include "FuzzSupport.h"
#include "system/render/MeshRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareRenderer();
    Fuzz::PutFile("fuzz.msh", ByteView(data, size));
    CMeshRes mesh;
    if (mesh.LoadFromFile("fuzz.msh")) mesh.Prepare();
    CMeshRes stretched;
    if (stretched.LoadLongNote("fuzz.msh", 300)) stretched.Prepare();
    return 0;
}
