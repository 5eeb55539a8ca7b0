#include "base/Gbk.h"
#include "sample/Installation.h"
#include "sample/Modules.h"

namespace fs = std::filesystem;

namespace {

/// Calls `add` with the game's name and text of every file below `folder`.
template <class Add>
void ForEachSource(const fs::path& folder, Add add) {
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (!entry.is_regular_file()) continue;
        const std::string name =
            Gbk::Replace(Gbk::FromUtf8(entry.path().lexically_relative(folder).native()), "/", "\\");
        std::string text = ReadSourceText(entry.path());
        if (name.ends_with(".xml")) text = Gbk::Replace(text, "encoding=\"UTF-8\"", "encoding=\"GB2312\"");
        add(name, ToBytes(text));
    }
}

}  // namespace

void AddHandWrittenFiles(CInstallation& game) {
    ForEachSource(game.Sources() / "loose",
                  [&](const std::string& name, Bytes bytes) { game.AddLoose(name, std::move(bytes)); });

    ForEachSource(game.Sources() / "packs", [&](const std::string& name, Bytes bytes) {
        constexpr std::string_view kPackEnd = ".bin\\";
        const size_t end = Gbk::Find(name, kPackEnd);
        if (end == Gbk::npos) ThrowError("AddHandWrittenFiles", "packs\\%s is in no .bin folder", name);
        game.AddToPack(name.substr(0, end + kPackEnd.size() - 1), name.substr(end + kPackEnd.size()), std::move(bytes));
    });
}
