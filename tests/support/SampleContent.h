#pragma once

#include <string>

#include "base/Gbk.h"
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

/// The elements of a fragment of sample/fragments/, as GBK, for a test's own layout.
inline std::string FragmentBody(const char* file) {
    const Bytes bytes = FileSystem::ReadPath(SourceDir() / "sample" / "fragments" / file).value();
    const std::string text(bytes.begin(), bytes.end());
    const size_t open = text.find("<Fragment>") + std::string_view("<Fragment>").size();
    return Gbk::FromUtf8(text.substr(open, text.rfind("</Fragment>") - open));
}
