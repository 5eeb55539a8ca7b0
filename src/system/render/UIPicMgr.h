#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Format.h"
#include "base/Singleton.h"
#include "system/render/PictureRecord.h"
#include "system/render/TextureMgr.h"

struct PictureLists;

/// The named pictures of the user interface. They are loaded a folder of the UI pack at a time
/// (docs/formats/pictures.md); a picture is one frame or several. Names match in any letter case. Any thread.
///
/// A name that is not known gives an empty record and no frames, and is reported as missing content.
class CUIPicMgr final : public CSingleton<CUIPicMgr> {
public:
    CUIPicMgr() = default;
    ~CUIPicMgr();

    /// Registers the pictures of a folder such as "lobbydlg\\"; a name that is registered already keeps its frames.
    /// `giveWay` is asked before each picture: if it says so, the folder stays partly loaded and the result is false.
    /// Fatal if the folder's lists cannot be read. The thread is left with the default pack.
    bool LoadPics(std::string_view folder, const std::function<bool()>& giveWay = {});
    /// Forgets every picture that the folder lists, whichever folder brought it. Fails and ends as LoadPics does.
    void UnloadPics(std::string_view folder);
    /// Checks ahead, on several threads at once, the textures that loading these folders in turn would load: see
    /// CTextureMgr::Prefetch. The folders are read up to the first whose lists cannot be read.
    [[nodiscard]] CTexturePrefetch PrefetchFolders(std::span<const std::string_view> folders,
                                                   const std::function<bool()>& stop = {}) const;
    void LoadStartupPics();
    void UnloadShutdownPics();
    /// Keeps other threads from loading a folder while it is held.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> LockLoading() { return std::unique_lock(m_loadMutex); }

    /// For pictures that may rightly be absent.
    bool HasPic(std::string_view name) const;
    /// The first frame; `frames` is given all of them.
    PictureRecord GetPic(std::string_view name, PictureFrames* frames = nullptr) const;
    template <class... Args>
    PictureRecord GetPicFormat(PictureFrames* frames, std::string_view format, const Args&... args) const {
        return GetPic(Format(format, args...), frames);
    }
    /// The first frame's rectangle. An unknown name is not reported.
    std::optional<Rect> GetPicRect(std::string_view name) const;
    /// As GetPic, but a name that no folder holds is tried with LoadAnimation.
    PictureRecord GetPicOrLoad(std::string_view name, PictureFrames* frames = nullptr);

    /// The frames of an ".an" file of the calling thread's pack. They stay loaded until UnloadAnimations.
    PictureRecord LoadAnimation(std::string_view name, PictureFrames* frames = nullptr);
    void UnloadAnimations();

private:
    using PictureMap = std::unordered_map<std::string, PictureFrames>;

    /// The files that the frames of the pictures not yet known would load, in the order in which they would load them.
    /// `listed` has the names of the pictures of earlier lists, and learns those of these.
    void ListFilesToLoad(const PictureLists& lists, std::unordered_set<std::string>& listed,
                         std::vector<std::string>& files) const;
    std::optional<PictureRecord> Find(const PictureMap& map, std::string_view name, PictureFrames* frames) const;
    void Register(PictureMap& map, std::string_view name, const PictureFrames& frames);

    std::recursive_mutex m_loadMutex;  ///< Held for a whole folder, so lookups never take it.
    mutable std::mutex m_mapMutex;
    PictureMap m_pictures;
    PictureMap m_animations;
};

/// The folder that the picture names of controls and window effects are relative to, such as "LoginDlg\\". Every
/// layout load sets it. There is one for the whole program; any thread.
std::string CurrentUIFolder();
void SetCurrentUIFolder(std::string_view folder);

/// Makes a folder the current UI folder until the end of the scope.
class CUIFolderScope {
public:
    explicit CUIFolderScope(std::string_view folder) { SetCurrentUIFolder(folder); }
    ~CUIFolderScope() { SetCurrentUIFolder(m_strPrevious); }
    CUIFolderScope(const CUIFolderScope&) = delete;
    CUIFolderScope& operator=(const CUIFolderScope&) = delete;

private:
    std::string m_strPrevious = CurrentUIFolder();
};
