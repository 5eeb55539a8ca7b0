/*
 * Loads meshes, motions and skeletons through one lookup that shares a resource while somebody
 * holds it; the caches keep weak pointers under a common mutex. The base skeletons are held
 * strongly, so they stay cached until ReleaseAll, and their bones yield a table of matrices for
 * each pair of bodies.
 */
#include "system/render/ResourceMgr.h"

#include "system/files/Pack.h"
#include "system/render/HierarchyRes.h"
#include "system/render/MeshRes.h"
#include "system/render/MotionRes.h"

namespace {

constexpr std::string_view kAvatarPack = "Datas\\Avatar.bin";
constexpr std::string_view kPetPack = "Datas\\petavatar.bin";

// In the order of BaseSkeleton, whose values index the results: entry 2 is Panda.
constexpr struct {
    std::string_view pack;
    std::string_view name;
} kBaseSkeletons[] = {
    {kAvatarPack, "female.hrc"},           {kAvatarPack, "male.hrc"},      {kPetPack, "xiongmao_bone_3.hrc"},
    {kPetPack, "tianshixiong_bone_3.hrc"}, {kPetPack, "maonv_bone_3.hrc"}, {kPetPack, "girl_bone_3.hrc"},
};

// Bones pair up by index. A body matched with itself gives identities, up to rounding; bones that
// `first` lacks keep a default Matrix.
std::vector<Matrix> Retarget(std::span<const Bone> first, std::span<const Bone> second) {
    std::vector<Matrix> result(second.size());
    for (size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        result[i] = first[i].local * second[i].local.Inverse();
    }
    return result;
}

}  // namespace

template <class T>
CResourceMgr::Found<T> CResourceMgr::Lookup(Cache<T>& cache, std::string_view name) {
    // The resolved path is the key, so the same name in another pack is another entry.
    const std::string key = ResolvePackPath(name);
    if (name.empty() || key.empty()) return {};
    {
        const std::lock_guard lock(m_mutex);
        if (const auto entry = cache.find(key); entry != cache.end()) {
            if (auto cached = entry->second.lock()) return {std::move(cached), false};
            cache.erase(entry);
        }
    }

    // Unlocked, so that a loader thread never holds up a frame. Of two threads that load one file, the first wins.
    auto loaded = std::make_shared<T>();
    // A failure is not cached; the next request tries the file again.
    if (!loaded->LoadFromFile(name)) return {};

    const std::lock_guard lock(m_mutex);
    // Looks again, as another thread may have stored its copy during the load; this one is then
    // dropped.
    if (auto cached = cache[key].lock()) return {std::move(cached), false};
    cache[key] = loaded;
    return {std::move(loaded), true};
}

std::shared_ptr<CHierarchyRes> CResourceMgr::GetHierarchy(std::string_view name) {
    auto [cached, loaded] = Lookup(m_skeletons, name);
    // A thread that lost the race to load counts as a later caller and gets a copy too.
    if (!cached || loaded) return cached;
    return cached->Acquire();
}

std::shared_ptr<CMeshRes> CResourceMgr::GetMesh(std::string_view name) {
    return Lookup(m_meshes, name).resource;
}

std::shared_ptr<CMotionRes> CResourceMgr::GetMotion(std::string_view name) {
    return Lookup(m_motions, name).resource;
}

std::shared_ptr<CMeshRes> CResourceMgr::GetLongNoteMesh(std::string_view name, float length) {
    auto mesh = std::make_shared<CMeshRes>();
    return mesh->LoadLongNote(name, length) ? mesh : nullptr;
}

void CResourceMgr::LoadBaseSkeletons() {
    for (size_t i = 0; i < kBaseCount; ++i) {
        SelectPack(kBaseSkeletons[i].pack);
        m_baseSkeletons[i] = GetHierarchy(kBaseSkeletons[i].name);
    }
    SelectDefaultPack();

    for (size_t first = 0; first < kBaseCount; ++first) {
        for (size_t second = 0; second < kBaseCount; ++second) {
            // A skeleton that failed to load leaves its whole row and column empty.
            if (!m_baseSkeletons[first] || !m_baseSkeletons[second]) continue;
            m_retarget[first][second] =
                Retarget(m_baseSkeletons[first]->GetBones(), m_baseSkeletons[second]->GetBones());
        }
    }
}

// The span points into m_retarget, so it must not be used after ReleaseAll or another
// LoadBaseSkeletons.
std::span<const Matrix> CResourceMgr::GetRetargetMatrices(BaseSkeleton first, BaseSkeleton second) const {
    SelectPack(kAvatarPack);
    return m_retarget.at(static_cast<size_t>(first)).at(static_cast<size_t>(second));
}

void CResourceMgr::ReleaseAll() {
    const std::lock_guard lock(m_mutex);
    m_skeletons.clear();
    m_meshes.clear();
    m_motions.clear();
    m_baseSkeletons = {};
    m_retarget = {};
}
