// The archive's index, over the sample's data files: every member it names is read.
#include "FuzzSupport.h"
#include "system/files/ArcFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    static const bool linked = [] {
        std::filesystem::create_directory_symlink(Fuzz::SampleDir() / "Data", Fuzz::Folder() / "Data");
        return true;
    }();
    (void)linked;
    Fuzz::PutFile("Datas.sai", ByteView(data, size));
    Fuzz::Refusable([] {
        CArcFile::StartArc("Datas");
        for (const std::string& name : CArcFile::MemberNames()) {
            if (const ArcEntry* entry = CArcFile::Find(name)) (void)CArcFile::LoadMember(*entry);
        }
    });
    CArcFile::Shutdown();
    return 0;
}
