#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Singleton.h"
#include "system/render/HandleTable.h"
#include "system/render/PictureRecord.h"

class CTexture;
class CTexturePrefetch;

struct TextureLoad {
    int mipLevels = 1;    ///< 0: all of them.
    bool counted = true;  ///< False: the caller will not release it, and the first Release by anyone may free it.
};

/// Loads, shares and releases every texture. A file is loaded once, under the path that the calling thread's pack gives
/// it, and each load counts one more user. What cannot be loaded gives no handle, and a stale handle is taken as none.
/// Any thread. The renderer owns it.
class CTextureMgr final : public CSingleton<CTextureMgr> {
public:
    CTextureMgr();
    ~CTextureMgr();

    /// A request for "x.png" takes x.dds if there is one.
    TextureHandle LoadTexture(std::string_view name, TextureLoad how = {});
    /// Reads, on this thread, the files that LoadTexture would read for these names, and checks them on several
    /// threads at once. While the object that it returns lives, LoadTexture takes a texture that was checked here in
    /// place of reading and checking its file again, so its handles, counts and failures stay what they would be.
    /// Once `stop` (asked on any thread) says so, no more files are checked.
    [[nodiscard]] CTexturePrefetch Prefetch(std::span<const std::string> names, const std::function<bool()>& stop = {});
    PictureRecord LoadPicture(std::string_view name, TextureLoad how = {});
    /// One counted handle for each line of an ".an" file; none for a file that is missing or has another extension.
    std::vector<TextureHandle> LoadFrameList(std::string_view name, int mipLevels = 1);
    /// A blank texture to draw into or to fill, shared by name as a file's is.
    TextureHandle CreateTexture(std::string_view name, int width, int height, bool hasAlpha = false);
    PictureRecord CreatePicture(std::string_view name, int width, int height, bool hasAlpha = false);
    /// The record of a texture's whole picture.
    PictureRecord FillPictureRect(TextureHandle texture) const;

    void AddRef(TextureHandle texture);
    void Release(TextureHandle texture);

    /// The device's texture, or null.
    std::shared_ptr<CTexture> GetD3DTexture(TextureHandle texture) const;

    /// A picture may be smaller than the texture that holds it. Rectangles are in the picture's pixels, and texture
    /// coordinates are those over the texture's size.
    struct Sizes {
        Size texture, picture;
    };
    Sizes GetSizes(TextureHandle texture) const;
    int GetTextureWidth(TextureHandle texture) const { return GetSizes(texture).texture.width; }
    int GetTextureHeight(TextureHandle texture) const { return GetSizes(texture).texture.height; }
    int GetPictureWidth(TextureHandle texture) const { return GetSizes(texture).picture.width; }
    int GetPictureHeight(TextureHandle texture) const { return GetSizes(texture).picture.height; }
    /// How many textures are alive.
    size_t GetTextureCount() const;

private:
    friend class CTexturePrefetch;
    struct Entry;
    /// Of one mip level.
    struct Checked {
        std::shared_ptr<CTexture> texture;
        Size picture;
    };

    TextureHandle Share(const std::string& key, bool counted);
    TextureHandle TakePrefetched(const std::string& key, TextureLoad how);
    void DropPrefetched(std::span<const std::string> keys);
    TextureHandle Add(const std::string& key, std::shared_ptr<CTexture> texture, Size picture, bool counted);

    mutable std::recursive_mutex m_mutex;
    CHandleTable<TextureHandle, Entry> m_textures;
    std::unordered_map<std::string, TextureHandle> m_cache;
    std::unordered_map<std::string, Checked> m_prefetched;
    unsigned m_nPrefetchThreads;
};

/// The textures of a CTextureMgr::Prefetch; those that LoadTexture has not taken are dropped with it.
class CTexturePrefetch {
public:
    CTexturePrefetch() = default;
    explicit CTexturePrefetch(std::vector<std::string> keys) : m_keys(std::move(keys)) {}
    CTexturePrefetch(CTexturePrefetch&& other) noexcept : m_keys(std::exchange(other.m_keys, {})) {}
    CTexturePrefetch& operator=(CTexturePrefetch&&) = delete;
    ~CTexturePrefetch() {
        if (CTextureMgr* textures = CTextureMgr::TryGet()) textures->DropPrefetched(m_keys);
    }

private:
    std::vector<std::string> m_keys;
};

/// One counted use of a texture, given back when this object goes or takes another: `CTextureRef(LoadTexture(name))`.
class CTextureRef {
public:
    CTextureRef() = default;
    explicit CTextureRef(TextureHandle counted) : m_hTexture(counted) {}
    CTextureRef(CTextureRef&& other) noexcept { std::swap(m_hTexture, other.m_hTexture); }
    CTextureRef& operator=(CTextureRef other) noexcept {
        std::swap(m_hTexture, other.m_hTexture);
        return *this;
    }
    ~CTextureRef() {
        if (CTextureMgr* textures = CTextureMgr::TryGet()) textures->Release(m_hTexture);
    }

    TextureHandle Get() const { return m_hTexture; }
    operator TextureHandle() const { return m_hTexture; }

private:
    TextureHandle m_hTexture;
};
