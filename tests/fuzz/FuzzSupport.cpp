/*
 * Gives fuzz targets a temporary installation folder and, on request, the sample's archive and a
 * renderer. Each is built on first use and kept for the life of the process, so later inputs share
 * it, and a file written by PutFile stays until it is overwritten. The renderer needs the archive,
 * so PrepareRenderer opens that first. Helpers that cannot deliver their file abort, while
 * Refusable absorbs a reader's refusal.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <memory>

#include "base/Error.h"
#include "base/Gbk.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/FontMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"

namespace Fuzz {
namespace {

class CQuietTarget final : public ILogTarget {
public:
    CQuietTarget() : ILogTarget(LogLevel::Easy) {}
    void WriteEvent(const LogEvent&) override {}
};

/// Lives to the end of the process, which is how a fuzzer ends.
struct Installation {
    Installation() {
        // A writable array, since mkdtemp replaces the six X characters in place with the name it
        // picked.
        char pattern[] = "/tmp/tarvio-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        folder = pattern;
        logger.AddTarget(std::make_unique<CQuietTarget>());
        Clock::UseSteppedTime();
        // The copy and SetRoot must both come before PlatformIni::Load, which reads the file from
        // the root folder.
        std::filesystem::copy_file(SampleDir() / "platform.ini", folder / "platform.ini");
        FileSystem::SetRoot(folder);
        PlatformIni::Load();
        SelectDefaultPack();
    }
    ~Installation() {
        CArcFile::Shutdown();
        std::error_code ignored;
        // remove_all deletes symbolic links without following them, so the sample behind Data and
        // Datas.sai survives. The error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    CLogger logger;
    CInstanceMgr instances;
};

Installation& TheInstallation() {
    static Installation installation;
    return installation;
}

struct Renderer {
    Renderer() {
        renderer.Initialize();
        fonts.CreateDefaultFont();
        renderer.BeginScene();
    }
    // Declared first, so it is built before the fonts and pictures and destroyed after them.
    CRenderSysD3D renderer;
    // A mesh is set up against the cameras: its octree is walked for what they see.
    CCameraMgr cameras;
    CFontMgr fonts;
    CUIPicMgr pictures;
};

}  // namespace

void PrepareInstallation(bool withArchive) {
    Installation& installation = TheInstallation();
    static bool opened = false;
    // A first call without the archive does not set the flag, so a later one can still open it.
    // Once set, it stays: after CArcFile::Shutdown, another call does not reopen the archive.
    if (!withArchive || opened) return;
    opened = true;
    // The archive is the sample's own, which is only read.
    std::filesystem::create_directory_symlink(SampleDir() / "Data", installation.folder / "Data");
    std::filesystem::create_symlink(SampleDir() / "Datas.sai", installation.folder / "Datas.sai");
    CArcFile::StartArc("Datas");
}

void PrepareRenderer() {
    PrepareInstallation(true);
    static Renderer renderer;
}

const std::filesystem::path& SampleDir() {
    static const std::filesystem::path folder = [] {
        // Read once; the fallback is relative to the working directory.
        const char* set = std::getenv("TARVIO_GAME_DIR");
        return std::filesystem::path(set ? set : "build/game");
    }();
    return folder;
}

const std::filesystem::path& Folder() {
    return TheInstallation().folder;
}

Bytes ReadSample(std::string_view name) {
    auto bytes = FileSystem::ReadPath(SampleDir() / name);
    if (!bytes) std::abort();
    return std::move(*bytes);
}

Bytes FirstMember(std::string_view suffix) {
    for (const std::string& name : CArcFile::MemberNames()) {
        if (!Gbk::EndsWithNoCase(name, suffix)) continue;
        // A member that fails to load is passed over for the next match.
        if (auto member = CArcFile::LoadMember(*CArcFile::Find(name))) return std::move(*member);
    }
    std::abort();
}

void StepClock(uint32_t ms) {
    // The clock moves first, so that both timers update to the new time.
    Clock::Advance(ms);
    LocalTime().Update();
    NormalTimer().Update();
}

void PutFile(std::string_view name, ByteView bytes) {
    // Going on after a failed write would hand the reader an earlier input's file.
    if (!FileSystem::Save(name, bytes)) std::abort();
}

void PutFiles(std::span<const std::string_view> names, ByteView bytes) {
    for (const std::string_view name : names) PutFile(name, bytes);
}

void Refusable(const std::function<void()>& read) {
    try {
        read();
    } catch (const CQelException&) {
        // CBadInput is one; the others are fatal errors with their text, which the game shows and ends on.
    }
}

}  // namespace Fuzz
