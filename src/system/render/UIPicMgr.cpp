/*
 * Keeps named interface pictures as lists of frames. LoadPics reads a folder's lists from the UI
 * pack, has the textures checked ahead, then registers the pictures under lower-case names; Find
 * serves the lookups and copies records out. m_pictures holds what folders bring, m_animations
 * what ".an" files bring. m_loadMutex spans a whole folder load, m_mapMutex a short access to the
 * maps. Stored frames own counted uses of their textures, given back when the picture is unloaded.
 */
#include "system/render/UIPicMgr.h"

#include <algorithm>
#include <unordered_set>

#include "base/Gbk.h"
#include "system/files/MissingContent.h"
#include "system/files/Pack.h"
#include "system/render/PictureLists.h"

namespace {

constexpr std::string_view kUiPack = "datas\\ui.bin";

// clang-format off
constexpr std::string_view kStartupFolders[] = {
    "expressions\\", "PetExpr\\", "lobbydlg\\", "logindlg\\", "maildlg\\", "itemdlg\\", "tips\\", "Item2D_Pack\\",
    "Item2D_PackUse\\", "Emblem\\", "levelEmblem\\", "PlayerInformationDlg\\", "OptionDlg\\", "MatchItems\\",
    "DailyTaskDlg\\", "RainbowDlg\\", "TheBossDlg\\", "virus\\", "PetInfoDlg\\", "angel\\", "RefineDlg\\",
    "CertificateDlg\\", "PiecesDlg\\", "TreasureHouse\\", "RightsGame\\", "ChibangDlg\\"};

// CohabitDlg is not among the startup folders; UnloadPics passes over names that are not
// registered.
constexpr std::string_view kShutdownFolders[] = {
    "Emblem\\", "DailyTaskDlg\\", "CohabitDlg\\", "levelEmblem\\", "angel\\", "PiecesDlg\\", "RainbowDlg\\",
    "TheBossDlg\\", "CertificateDlg\\", "ChibangDlg\\"};
// clang-format on

std::mutex g_folderMutex;
std::string g_strCurrentFolder;

/// Selects the UI pack, and leaves the thread with the default pack.
class CUiPackVisit {
public:
    CUiPackVisit() { SelectPack(kUiPack); }
    // Selects the default pack, not the one before, so a visit inside another would leave the
    // outer one without the UI pack.
    ~CUiPackVisit() { SelectDefaultPack(); }
};

// ReadListsOrThrow passes these on by index, so their order has to stay as it is.
constexpr const char* kListFiles[] = {"pid.dat", "ani.dat", "ann.dat"};

PictureLists ReadListsOrThrow(std::string_view folder) {
    const auto read = [&](const char* file) {
        std::optional<Bytes> bytes = ReadPackFile(std::string(folder) + file);
        Require(bytes.has_value(), "a list is missing");
        return std::move(*bytes);
    };
    return ReadPictureLists({read(kListFiles[0]), read(kListFiles[1]), read(kListFiles[2])});
}

PictureLists ReadLists(std::string_view folder) {
    try {
        return ReadListsOrThrow(folder);
    } catch (const CBadInput& error) {
        LogError("CUIPicMgr::LoadPics", "%s: %s", folder, error.what());
        ThrowError("CUIPicMgr::LoadPics", "Fail to Load CUIPics %s!", folder);
    }
}

/// As ReadLists, but without a word of what is missing or damaged: LoadPics will say it.
std::optional<PictureLists> ReadListsQuietly(std::string_view folder) {
    const auto exists = [&](const char* file) { return PackFileExists(std::string(folder) + file); };
    if (!std::ranges::all_of(kListFiles, exists)) return std::nullopt;
    try {
        return ReadListsOrThrow(folder);
    } catch (const CBadInput&) {
        return std::nullopt;
    }
}

// Takes one counted use of a texture for each frame, even when frames share it, and ReleaseFrames
// gives back as many. A frame without a rectangle of its own gets the whole picture.
PictureFrames LoadFrames(const PictureLists& lists, const PictureLists::Picture& picture) {
    CTextureMgr& textures = CTextureMgr::Get();
    PictureFrames frames;
    for (const PictureLists::Frame& frame : picture.frames) {
        const TextureHandle texture = textures.LoadTexture(lists.textures[frame.texture]);
        frames.push_back(frame.hasRect ? PictureRecord{texture, frame.rect, true} : textures.FillPictureRect(texture));
    }
    return frames;
}

void ReleaseFrames(const PictureFrames& frames) {
    if (CTextureMgr* textures = CTextureMgr::TryGet())
        for (const PictureRecord& frame : frames) textures->Release(frame.texture);
}

}  // namespace

CUIPicMgr::~CUIPicMgr() {
    UnloadAnimations();
    for (const auto& [name, frames] : m_pictures) ReleaseFrames(frames);
}

bool CUIPicMgr::LoadPics(std::string_view folder, const std::function<bool()>& giveWay) {
    // The mutex is recursive, so a thread that holds LockLoading can still load folders.
    const auto lock = LockLoading();
    const CUiPackVisit pack;
    const PictureLists lists = ReadLists(folder);
    std::unordered_set<std::string> listed;
    std::vector<std::string> files;
    ListFilesToLoad(lists, listed, files);
    // Has to live through the loop: when it goes, the checked textures that were not taken go with
    // it.
    const CTexturePrefetch checked = CTextureMgr::Get().Prefetch(files);
    for (const PictureLists::Picture& picture : lists.pictures) {
        // Pictures registered so far stay, so a later call goes on after them.
        if (giveWay && giveWay()) return false;
        // Asked first so that a known picture does not load its frames just to have Register
        // release them.
        if (!HasPic(picture.name)) Register(m_pictures, picture.name, LoadFrames(lists, picture));
    }
    return true;
}

void CUIPicMgr::UnloadPics(std::string_view folder) {
    const CUiPackVisit pack;
    const std::optional<Bytes> ani = ReadPackFile(std::string(folder) + "ani.dat");
    if (!ani) ThrowError("CUIPicMgr::UnloadPics", "Fail to Unload CUIPics %s!", folder);

    // ReleaseFrames takes the texture manager's lock inside this one; taking the two in the other
    // order elsewhere could deadlock.
    const std::lock_guard lock(m_mapMutex);
    // A name that is unknown or listed twice extracts an empty node and is passed over.
    for (const std::string& name : ReadPictureNames(*ani))
        if (const auto node = m_pictures.extract(Gbk::ToLower(name))) ReleaseFrames(node.mapped());
}

CTexturePrefetch CUIPicMgr::PrefetchFolders(std::span<const std::string_view> folders,
                                            const std::function<bool()>& stop) const {
    // Kept to the end, because Prefetch reads the files on this thread, from the pack selected
    // here.
    const CUiPackVisit pack;
    std::unordered_set<std::string> listed;
    std::vector<std::string> files;
    for (const std::string_view folder : folders) {
        const std::optional<PictureLists> lists = ReadListsQuietly(folder);
        // Loading the folders in turn would fail at this one, so the files of later folders would
        // not be asked for.
        if (!lists) break;
        ListFilesToLoad(*lists, listed, files);
    }
    return CTextureMgr::Get().Prefetch(files, stop);
}

void CUIPicMgr::LoadStartupPics() {
    // Checked together, the files of all the folders keep more threads busy than a folder's few do.
    const CTexturePrefetch checked = PrefetchFolders(kStartupFolders);
    // `checked` has to outlive this loop: the prefetch inside LoadPics skips the files checked
    // there, and LoadTexture takes them.
    for (const std::string_view folder : kStartupFolders) LoadPics(folder);
}

void CUIPicMgr::UnloadShutdownPics() {
    for (const std::string_view folder : kShutdownFolders) UnloadPics(folder);
}

void CUIPicMgr::ListFilesToLoad(const PictureLists& lists, std::unordered_set<std::string>& listed,
                                std::vector<std::string>& files) const {
    for (const PictureLists::Picture& picture : lists.pictures) {
        // The first of several pictures with one name wins, as in Register, so the files of the
        // others are not needed.
        if (HasPic(picture.name) || !listed.insert(Gbk::ToLower(picture.name)).second) continue;
        for (const PictureLists::Frame& frame : picture.frames) files.push_back(lists.textures[frame.texture]);
    }
}

bool CUIPicMgr::HasPic(std::string_view name) const {
    return Find(m_pictures, name, nullptr).has_value();
}

PictureRecord CUIPicMgr::GetPic(std::string_view name, PictureFrames* frames) const {
    const std::optional<PictureRecord> first = Find(m_pictures, name, frames);
    // A known picture without frames also gives an empty record but is not reported.
    if (!first) ReportMissing(Content::Picture, name);
    return first.value_or(PictureRecord{});
}

std::optional<Rect> CUIPicMgr::GetPicRect(std::string_view name) const {
    const std::optional<PictureRecord> first = Find(m_pictures, name, nullptr);
    return first ? std::optional(first->rect) : std::nullopt;
}

PictureRecord CUIPicMgr::GetPicOrLoad(std::string_view name, PictureFrames* frames) {
    const std::optional<PictureRecord> first = Find(m_pictures, name, frames);
    return first ? *first : LoadAnimation(name, frames);
}

PictureRecord CUIPicMgr::LoadAnimation(std::string_view name, PictureFrames* frames) {
    if (const std::optional<PictureRecord> first = Find(m_animations, name, frames)) return *first;
    if (!Gbk::EndsWithNoCase(name, ".an") || !PackFileExists(name)) {
        ReportMissing(Content::Picture, name);
        return {};
    }

    CTextureMgr& textures = CTextureMgr::Get();
    PictureFrames loaded;
    for (const TextureHandle texture : textures.LoadFrameList(name))
        loaded.push_back(textures.FillPictureRect(texture));
    // If another thread registered the name meanwhile, Register releases these frames, so the
    // result is looked up in the map and not taken from `loaded`.
    Register(m_animations, name, loaded);
    return Find(m_animations, name, frames).value_or(PictureRecord{});
}

void CUIPicMgr::UnloadAnimations() {
    const std::lock_guard lock(m_mapMutex);
    for (const auto& [name, frames] : m_animations) ReleaseFrames(frames);
    m_animations.clear();
}

// Tells three cases apart: no value for an unknown name, an empty record for a picture without
// frames, otherwise the first frame. `frames` is emptied even when nothing is found. The copies
// carry no counted use, so their handles can go stale once the picture is unloaded.
std::optional<PictureRecord> CUIPicMgr::Find(const PictureMap& map, std::string_view name,
                                             PictureFrames* frames) const {
    const std::string key = Gbk::ToLower(name);
    if (frames) frames->clear();
    // This mutex is not recursive, so callers must not hold it.
    const std::lock_guard lock(m_mapMutex);
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    if (frames) *frames = found->second;
    return found->second.empty() ? PictureRecord{} : found->second.front();
}

// Takes over the uses that the frames carry: they go into the map, or are given back at once if
// the name is there already.
void CUIPicMgr::Register(PictureMap& map, std::string_view name, const PictureFrames& frames) {
    const std::lock_guard lock(m_mapMutex);
    if (!map.emplace(Gbk::ToLower(name), frames).second) ReleaseFrames(frames);
}

std::string CurrentUIFolder() {
    const std::lock_guard lock(g_folderMutex);
    // Copied under the lock, since another thread may set the folder right after.
    return g_strCurrentFolder;
}

void SetCurrentUIFolder(std::string_view folder) {
    const std::lock_guard lock(g_folderMutex);
    g_strCurrentFolder = folder;
}
