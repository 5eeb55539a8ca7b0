#include "system/render/TextureMgr.h"

#include "base/Bytes.h"
#include "base/Gbk.h"
#include "platform/Texture.h"
#include "system/files/Pack.h"

struct CTextureMgr::Entry {
    std::string key;
    TexturePtr texture;
    Size picture;
    uint32_t useCount;
};

namespace {

constexpr size_t kDdsPictureSizeOffset = 32;

/// File names match in any case and with either slash, so keys do too.
std::string CacheKey(std::string_view name) {
    const std::string path = ResolvePackPath(name);
    return Gbk::ToUpper(Gbk::Replace(path.empty() ? name : path, "/", "\\"));
}

std::string FileToOpen(std::string_view name) {
    if (const size_t png = Gbk::Find(name, ".png"); png != Gbk::npos) {
        std::string twin = std::string(name.substr(0, png)) + ".dds";
        if (PackFileExists(twin)) return twin;
    }
    return std::string(name);
}

/// Tools that pad an image leave its real size in the first two reserved words of the header; none if they do not.
std::optional<Size> DdsPictureSize(ByteView file) {
    if (!AsText(file).starts_with("DDS ")) return std::nullopt;
    CByteReader header(file);
    header.Seek(kDdsPictureSizeOffset);
    const uint32_t width = header.U32();
    const uint32_t height = header.U32();
    // Some exporters sign their files in these words.
    const bool isSize = (width != 0 || height != 0) && width <= kMaxImageSide && height <= kMaxImageSide;
    return isSize ? std::optional(Size{static_cast<int>(width), static_cast<int>(height)}) : std::nullopt;
}

}  // namespace

CTextureMgr::CTextureMgr() = default;
CTextureMgr::~CTextureMgr() = default;

TextureHandle CTextureMgr::LoadTexture(std::string_view name, TextureLoad how) {
    const std::string key = CacheKey(name);
    if (const TextureHandle cached = Share(key, how.counted)) return cached;

    // Without the lock, so that a loader never holds up the frame.
    const std::string fileName = FileToOpen(name);
    std::optional<Bytes> file = ReadPackFile(fileName);
    if (!file) return {};
    try {
        const std::optional<Size> ddsPicture = Gbk::EndsWithNoCase(name, ".dds") ? DdsPictureSize(*file) : std::nullopt;
        TexturePtr texture = CTexture::FromFile(std::move(*file), fileName, how.mipLevels);
        const Size picture = ddsPicture.value_or(Size{texture->Width(), texture->Height()});
        return Add(key, std::move(texture), picture, how.counted);
    } catch (const CQelException& error) {
        LogError("CTextureMgr::LoadTexture", "%s", error.what());
        return {};
    }
}

PictureRecord CTextureMgr::LoadPicture(std::string_view name, TextureLoad how) {
    return FillPictureRect(LoadTexture(name, how));
}

std::vector<TextureHandle> CTextureMgr::LoadFrameList(std::string_view name, int mipLevels) {
    std::vector<TextureHandle> frames;
    if (!Gbk::EndsWithNoCase(name, ".an")) return frames;
    const std::string folder = ExtractDirectory(name);
    if (const auto lines = ReadPackLines(name))
        for (const std::string& line : *lines) frames.push_back(LoadTexture(folder + line, {.mipLevels = mipLevels}));
    return frames;
}

TextureHandle CTextureMgr::CreateTexture(std::string_view name, int width, int height, bool hasAlpha) {
    const std::string key = CacheKey(name);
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
        m_cache.erase(entry->key);
        m_textures.Remove(texture);
    }
}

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

TextureHandle CTextureMgr::Share(const std::string& key, bool counted) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_cache.find(key);
    if (found == m_cache.end()) return {};
    if (counted) AddRef(found->second);
    return found->second;
}

TextureHandle CTextureMgr::Add(const std::string& key, TexturePtr texture, Size picture, bool counted) {
    const std::lock_guard lock(m_mutex);
    // Another thread may have loaded the same file meanwhile.
    if (const TextureHandle cached = Share(key, counted)) return cached;
    const TextureHandle handle =
        m_textures.Add(std::make_unique<Entry>(Entry{key, std::move(texture), picture, counted ? 1u : 0u}));
    if (handle) m_cache.emplace(key, handle);
    return handle;
}
