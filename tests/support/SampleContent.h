#pragma once

#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "support/TestPaths.h"
#include "system/files/ArcFile.h"
#include "system/files/Pack.h"

/// Opens the sample installation, for tests that read its content and save nothing.
class CSampleContent {
public:
    CSampleContent() {
        FileSystem::SetRoot(SampleGameDir());
        PlatformIni::Load();
        CArcFile::StartArc("Datas");
        SelectDefaultPack();
    }
    ~CSampleContent() { CArcFile::Shutdown(); }
    CSampleContent(const CSampleContent&) = delete;
    CSampleContent& operator=(const CSampleContent&) = delete;
};
