/*
 * Turns file names into shared, counted texture handles. A load makes a key from the name and asks
 * m_cache, then the textures checked ahead in m_prefetched, and last reads the file; Add enters
 * the result in m_textures and m_cache together, and Release takes it out of both. One recursive
 * mutex guards the three tables. Files are read and checked outside it, so another thread may
 * finish the same file first, and results are compared with m_cache again before they are stored.
 */
#include "system/render/TextureMgr.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_set>

#include "base/Bytes.h"
#include "base/Gbk.h"
#include "platform/PlatformIni.h"
#include "platform/Texture.h"
#include "system/files/Pack.h"

struct CTextureMgr::Entry {
    // The same key as in m_cache, kept so that Release can remove that record too.
    std::string key;
    TexturePtr texture;
    Size picture;
    // 0 after an uncounted load; Release frees at 0 as at 1.
    uint32_t useCount;
};

namespace {

// The magic takes 4 bytes, and the seven header fields before the reserved words take 28.
constexpr size_t kDdsPictureSizeOffset = 32;

/// File names match in any case and with either slash, so keys do too.
std::string CacheKey(std::string_view name) {
    const std::string path = ResolvePackPath(name);
    return Gbk::ToUpper(Gbk::Replace(path.empty() ? name : path, "/", "\\"));
}

std::string FileToOpen(std::string_view name) {
    if (const size_t png = Gbk::Find(name, ".png"); png != Gbk::npos) {
        std::string twin = std::string(name.substr(0, png)) + ".dds";
        // The twin changes the file that is opened, not the cache key, which comes from the name
        // as requested.
        if (PackFileExists(twin)) return twin;
    }
    return std::string(name);
}

/// Tools that pad an image leave its real size in the first two reserved words of the header; none if they do not.
/// Only a request that names the dds file reads them.
std::optional<Size> DdsPictureSize(std::string_view name, ByteView file) {
    if (!Gbk::EndsWithNoCase(name, ".dds") || !AsText(file).starts_with("DDS ")) return std::nullopt;
    CByteReader header(file);
    header.Seek(kDdsPictureSizeOffset);
    const uint32_t width = header.U32();
    const uint32_t height = header.U32();
    // Some exporters sign their files in these words.
    const bool isSize = (width != 0 || height != 0) && width <= kMaxImageSide && height <= kMaxImageSide;
    return isSize ? std::optional(Size{static_cast<int>(width), static_cast<int>(height)}) : std::nullopt;
}

/// Up to eight: a folder of the interface holds a few sheets, and the machine has other work.
unsigned DefaultPrefetchThreads() {
    constexpr unsigned kMostThreads = 8;
    // hardware_concurrency gives 0 where the count is unknown; the lower bound makes that 1.
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
}

/// Calls `job(i)` for each i below `count`, on this thread and at most `threads - 1` others. `job` must not throw.
void ForEachOnThreads(size_t count, unsigned threads, const std::function<void(size_t)>& job) {
    // Each index is handed out once, whichever thread asks, so no two threads run the same job.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    // Declared after `next` and `work`, so the threads are joined before what they refer to goes,
    // and all the jobs are done on return. With 8 threads and 3 jobs, 2 helpers start and this
    // thread is the third worker.
    std::vector<std::jthread> helpers;
    for (size_t helper = 1; helper < std::min<size_t>(threads, count); ++helper) helpers.emplace_back(work);
    work();
}

}  // namespace

CTextureMgr::CTextureMgr()
    : m_nPrefetchThreads(std::max(PlatformIni::Number("client.picture_threads", DefaultPrefetchThreads()), 1u)) {}
CTextureMgr::~CTextureMgr() = default;

TextureHandle CTextureMgr::LoadTexture(std::string_view name, TextureLoad how) {
    const std::string key = CacheKey(name);
    if (const TextureHandle cached = Share(key, how.counted)) return cached;
    if (const TextureHandle checked = TakePrefetched(key, how)) return checked;

    // Without the lock, so that a loader never holds up the frame.
    const std::string fileName = FileToOpen(name);
    std::optional<Bytes> file = ReadPackFile(fileName);
    if (!file) return {};
    try {
        // Has to come before the bytes are moved into the texture's loader.
        const std::optional<Size> ddsPicture = DdsPictureSize(name, *file);
        TexturePtr texture = CTexture::FromFile(std::move(*file), fileName, how.mipLevels);
        if (!texture) return {};
        const Size picture = ddsPicture.value_or(Size{texture->Width(), texture->Height()});
        return Add(key, std::move(texture), picture, how.counted);
    } catch (const CQelException& error) {
        // An exception from checking the file ends as a log entry and an empty handle, so callers
        // have one kind of failure to test for.
        LogError("CTextureMgr::LoadTexture", "%s", error.what());
        return {};
    }
}

// Works in three steps. Names are resolved and files read on this thread, since the selected pack
// belongs to the calling thread; the bytes are then checked in parallel without the lock; the
// results are stored under it.
CTexturePrefetch CTextureMgr::Prefetch(std::span<const std::string> names, const std::function<bool()>& stop) {
    struct Job {
        std::string key, name, fileName;
        Bytes file;
        Checked checked;
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> listed;
    for (const std::string& name : names) {
        std::string key = CacheKey(name);
        if (!listed.insert(key).second) continue;
        {
            const std::lock_guard lock(m_mutex);
            if (m_cache.contains(key) || m_prefetched.contains(key)) continue;
        }
        // What is missing or damaged is left to LoadTexture, which says so.
        std::string fileName = FileToOpen(name);
        if (!PackFileExists(fileName)) continue;
        if (std::optional<Bytes> file = ReadPackFile(fileName))
            jobs.push_back({std::move(key), name, std::move(fileName), std::move(*file), {}});
    }

    // Each call works on its own element and the vector no longer grows, so the jobs need no lock.
    ForEachOnThreads(jobs.size(), m_nPrefetchThreads, [&](size_t i) {
        Job& job = jobs[i];
        // The job keeps a null texture, which the storing loop passes over.
        if (stop && stop()) return;
        const std::optional<Size> ddsPicture = DdsPictureSize(job.name, job.file);
        job.checked.texture = CTexture::TryFromFile(std::move(job.file), job.fileName);
        if (!job.checked.texture) return;
        job.checked.picture = ddsPicture.value_or(Size{job.checked.texture->Width(), job.checked.texture->Height()});
    });

    std::vector<std::string> keys;
    const std::lock_guard lock(m_mutex);
    for (Job& job : jobs) {
        // Another thread may have loaded the same file meanwhile.
        if (!job.checked.texture || m_cache.contains(job.key)) continue;
        // A key that another prefetch holds already is not recorded here, so the end of this one
        // does not drop the other's texture.
        if (m_prefetched.emplace(job.key, std::move(job.checked)).second) keys.push_back(std::move(job.key));
    }
    return CTexturePrefetch(std::move(keys));
}

PictureRecord CTextureMgr::LoadPicture(std::string_view name, TextureLoad how) {
    return FillPictureRect(LoadTexture(name, how));
}

std::vector<TextureHandle> CTextureMgr::LoadFrameList(std::string_view name, int mipLevels) {
    std::vector<TextureHandle> frames;
    if (!Gbk::EndsWithNoCase(name, ".an")) return frames;
    const std::string folder = ExtractDirectory(name);
    // A line whose texture cannot be loaded still adds an empty handle, so frame numbers keep
    // matching the lines.
    if (const auto lines = ReadPackLines(name))
        for (const std::string& line : *lines) frames.push_back(LoadTexture(folder + line, {.mipLevels = mipLevels}));
    return frames;
}

TextureHandle CTextureMgr::CreateTexture(std::string_view name, int width, int height, bool hasAlpha) {
    const std::string key = CacheKey(name);
    // A name already cached gives its texture as it is; width, height and alpha are then not
    // looked at.
    if (const TextureHandle cached = Share(key, true)) return cached;
    TexturePtr texture = CTexture::CreateBlank(width, height, hasAlpha);
    return texture ? Add(key, std::move(texture), {width, height}, true) : TextureHandle{};
}

PictureRecord CTextureMgr::CreatePicture(std::string_view name, int width, int height, bool hasAlpha) {
    return FillPictureRect(CreateTexture(name, width, height, hasAlpha));
}

PictureRecord CTextureMgr::FillPictureRect(TextureHandle texture) const {
    if (!texture) return {};
    const Size picture = GetSizes(texture).picture;
    return {texture, {0, 0, picture.width, picture.height}, true};
}

void CTextureMgr::AddRef(TextureHandle texture) {
    const std::lock_guard lock(m_mutex);
    if (Entry* entry = m_textures.Find(texture)) ++entry->useCount;
}

void CTextureMgr::Release(TextureHandle texture) {
    const std::lock_guard lock(m_mutex);
    Entry* entry = m_textures.Find(texture);
    if (!entry) return;
    if (entry->useCount > 1) {
        --entry->useCount;
    } else {
        // The key is read from the entry, so this comes before the entry's removal.
        m_cache.erase(entry->key);
        m_textures.Remove(texture);
    }
}

// The result shares ownership, so the texture outlives the release of its handle for as long as
// the caller keeps the pointer.
TexturePtr CTextureMgr::GetD3DTexture(TextureHandle texture) const {
    const std::lock_guard lock(m_mutex);
    const Entry* entry = m_textures.Find(texture);
    return entry ? entry->texture : nullptr;
}

CTextureMgr::Sizes CTextureMgr::GetSizes(TextureHandle texture) const {
    const std::lock_guard lock(m_mutex);
    const Entry* entry = m_textures.Find(texture);
    return entry ? Sizes{{entry->texture->Width(), entry->texture->Height()}, entry->picture} : Sizes{};
}

size_t CTextureMgr::GetTextureCount() const {
    const std::lock_guard lock(m_mutex);
    return m_cache.size();
}

// Lookup and count happen under one lock, so that a Release on another thread cannot free the
// texture in between. AddRef locks again, which the recursive mutex allows.
TextureHandle CTextureMgr::Share(const std::string& key, bool counted) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_cache.find(key);
    if (found == m_cache.end()) return {};
    if (counted) AddRef(found->second);
    return found->second;
}

TextureHandle CTextureMgr::TakePrefetched(const std::string& key, TextureLoad how) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_prefetched.find(key);
    // Prefetch checks files with one mip level, so any other request goes to the file and leaves
    // the checked texture in place.
    if (found == m_prefetched.end() || how.mipLevels != 1) return {};
    Checked checked = std::move(found->second);
    m_prefetched.erase(found);
    return Add(key, std::move(checked.texture), checked.picture, how.counted);
}

void CTextureMgr::DropPrefetched(std::span<const std::string> keys) {
    const std::lock_guard lock(m_mutex);
    for (const std::string& key : keys) m_prefetched.erase(key);
}

// Lookup and entry are one step under the lock. If another thread was first, its handle is
// returned and the texture passed in is let go. Nothing is cached when the handle table gives no
// handle.
TextureHandle CTextureMgr::Add(const std::string& key, TexturePtr texture, Size picture, bool counted) {
    const std::lock_guard lock(m_mutex);
    // Another thread may have loaded the same file meanwhile.
    if (const TextureHandle cached = Share(key, counted)) return cached;
    const TextureHandle handle =
        m_textures.Add(std::make_unique<Entry>(Entry{key, std::move(texture), picture, counted ? 1u : 0u}));
    if (handle) m_cache.emplace(key, handle);
    return handle;
}
