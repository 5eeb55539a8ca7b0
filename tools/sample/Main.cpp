#include <cstdio>
#include <future>

#include "base/Gbk.h"
#include "sample/Installation.h"
#include "sample/Modules.h"

namespace fs = std::filesystem;

namespace {

using Module = void (*)(CInstallation&);

// clang-format off
// These run side by side and know nothing of each other.
constexpr Module kContent[] = {
    AddHandWrittenFiles,
    AddItemTexts,
    AddHouseStyles,
    AddSettings,
    AddBubbleMasks,
    AddPuzzlePictures,
    AddSongs,
    AddKeySequenceTables,
    AddScreenMusic,
    AddSoundEffects,
    AddEffects,
    AddMotions,
    AddFigures,
    AddNoteImages,
    AddNoteEffects,
    AddNotes3D,
    AddStages,
    AddCameraSets,
};

// These run afterwards, in order, and may look at what has been added.
constexpr Module kFinishing[] = {
    AddServerConfig,
    AddArchive,
};
// clang-format on

void WriteInstallation(const fs::path& sources, const fs::path& out) {
    CInstallation game(sources);
    std::vector<std::future<void>> running;
    for (const Module module : kContent) running.push_back(std::async(std::launch::async, module, std::ref(game)));
    for (auto& module : running) module.get();
    for (const Module module : kFinishing) module(game);
    game.WriteTo(out);
}

/// The repository's sample/ folder, above the build folder that holds this program.
fs::path FindSources() {
    fs::path folder = fs::read_symlink("/proc/self/exe");
    while (folder.has_relative_path() && !fs::is_directory(folder / "sample/packs")) folder = folder.parent_path();
    return folder / "sample";
}

}  // namespace

int main(int argc, char** argv) {
    const bool hasSources = argc == 4 && argv[2] == std::string_view("--sources");
    if (argc != 2 && !hasSources) {
        std::fputs("usage: tarvio-sample OUT [--sources DIR]\nWrites the sample installation into OUT.\n", stderr);
        return 2;
    }
    try {
        WriteInstallation(hasSources ? argv[3] : FindSources(), argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvio-sample: %s\n", Gbk::ToUtf8(error.what()).c_str());
        return 1;
    }
}
