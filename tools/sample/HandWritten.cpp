/*
 * Fills the installation from two source trees: what lies under `loose` becomes plain files, what
 * lies under `packs` becomes members of the pack whose .bin folder holds it. FindSources sorts
 * each tree so that picture lists come first, and AddPacked then hands one shared PictureFolders
 * to the lists and to the layouts dressed after them. Only when every source has gone through are
 * the folders written, each in a thread of its own.
 */
#include <future>

#include "base/Gbk.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/theme/LayoutDresser.h"
#include "sample/theme/PictureList.h"

namespace fs = std::filesystem;

namespace {

/// A file under sample/, by the names that the game knows.
struct Source {
    fs::path path;
    std::string pack;
    std::string name;

    // Keeps the trailing backslash: `shop\main.xml` gives `shop\`. The search goes through Gbk
    // because the second byte of a GBK character can have the value of a backslash.
    std::string Folder() const { return name.substr(0, Gbk::FindLast(name, '\\') + 1); }
    bool IsPictureList() const { return path.filename() == "pictures.txt"; }
    bool IsUi() const { return Gbk::EqualNoCase(pack, kUiPack); }
};

/// Picture lists first, since what they say of a name overrides what a layout implies.
std::vector<Source> FindSources(const fs::path& folder) {
    constexpr std::string_view kPackEnd = ".bin\\";
    std::vector<Source> sources;
    // With this, a folder that cannot be opened gives an empty list instead of an exception.
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (!entry.is_regular_file()) continue;
        const std::string name =
            Gbk::Replace(Gbk::FromUtf8(entry.path().lexically_relative(folder).native()), "/", "\\");
        // `Datas\UI.bin\shop\main.xml` splits into the pack `Datas\UI.bin` and the name
        // `shop\main.xml`.
        const size_t end = Gbk::Find(name, kPackEnd);
        if (end == Gbk::npos) sources.push_back({entry.path(), "", name});
        else
            sources.push_back(
                {entry.path(), name.substr(0, end + kPackEnd.size() - 1), name.substr(end + kPackEnd.size())});
    }
    // False sorts before true, hence the negation. The path as second key makes the order
    // independent of how the file system lists the folder.
    std::ranges::sort(sources, {},
                      [](const Source& source) { return std::pair(!source.IsPictureList(), source.path); });
    return sources;
}

void AddListedPictures(CInstallation& game, const Source& list, PictureFolders& folders) {
    for (const ListedPicture& picture : ReadPictureList(ReadSourceFile(list.path))) {
        // A leading backslash means a name from the root of the pack; other names are relative to
        // the list's own folder.
        const std::string name = picture.name.starts_with('\\') ? picture.name.substr(1) : list.Folder() + picture.name;
        if (list.IsUi() && !picture.asFile) folders[list.Folder()].Add(name, picture.look);
        else AddPictureFile(game, list.pack, name, Paint(picture.look));
    }
}

void AddPacked(CInstallation& game, const Source& source, PictureFolders& folders) {
    if (source.pack.empty()) ThrowError("AddHandWrittenFiles", "the file is in no .bin folder");
    if (source.IsPictureList()) return AddListedPictures(game, source, folders);
    const bool isLayout = source.IsUi() && source.path.extension() == ".xml";
    const std::string text =
        isLayout ? DressLayout(ReadSourceFile(source.path), source.Folder(), folders, game.Sources() / "fragments")
                 : ReadSourceText(source.path);
    game.AddToPack(source.pack, source.name, ToBytes(text));
}

}  // namespace

void AddHandWrittenFiles(CInstallation& game) {
    for (const Source& source : FindSources(game.Sources() / "loose")) {
        game.AddLoose(source.pack.empty() ? source.name : source.pack + "\\" + source.name,
                      ToBytes(ReadSourceText(source.path)));
    }

    PictureFolders folders;
    const std::string alwaysListed = ReadSourceText(game.Sources() / "picture-folders.txt");
    for (const std::string_view line : Gbk::Lines(alwaysListed)) {
        // An entry is made even if no list or layout has a picture for the folder, so Write below
        // runs for it as well.
        if (line.ends_with('\\')) folders.try_emplace(std::string(line));
    }
    for (const Source& source : FindSources(game.Sources() / "packs")) {
        try {
            AddPacked(game, source, folders);
        } catch (const CQelException& error) {
            throw CQelException(Format("%s: %s", source.name, error.what()));
        }
    }

    std::vector<std::future<void>> painting;
    for (const auto& folder : folders) {
        painting.push_back(std::async(std::launch::async, [&] { folder.second.Write(game, folder.first); }));
    }
    // Passes on an exception from a painting thread. If one is thrown, the remaining futures still
    // wait for their threads before `folders` goes.
    for (auto& folder : painting) folder.get();
}
