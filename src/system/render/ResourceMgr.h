#pragma once

#include "base/Math.h"
#include "base/Singleton.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CHierarchyRes;
class CMeshRes;
class CMotionRes;

/// The bodies between which motions can be carried over.
enum class BaseSkeleton { Female, Male, Panda, AngelBear, CatGirl, Girl };

/// The cache of meshes, motions and skeletons. Names are looked up in the calling thread's pack, the result is null if
/// the file is absent or damaged, and a resource leaves the cache with its last holder. Any thread.
class CResourceMgr : public CSingleton<CResourceMgr> {
public:
    /// The skeleton that the cache holds to the caller that loads it, and to later callers a private copy in the pose
    /// that it has then. Models pose copies of their own (CModelNode), so what they are given stays as loaded.
    std::shared_ptr<CHierarchyRes> GetHierarchy(std::string_view name);
    std::shared_ptr<CMeshRes> GetMesh(std::string_view name);
    std::shared_ptr<CMotionRes> GetMotion(std::string_view name);
    /// A new mesh every time: the template, stretched.
    std::shared_ptr<CMeshRes> GetLongNoteMesh(std::string_view name, float length);

    /// Once, before any screen. Leaves the default pack selected.
    void LoadBaseSkeletons();
    /// For CMotionPlayer::Play: lets the body `first` play a motion that was made for `second`. Empty if either is
    /// missing. Leaves the avatar pack selected.
    std::span<const Matrix> GetRetargetMatrices(BaseSkeleton first, BaseSkeleton second) const;

    /// Forgets everything. What is still held elsewhere lives on with its holders.
    void ReleaseAll();

private:
    static constexpr size_t kBaseCount = 6;

    template <class T>
    using Cache = std::map<std::string, std::weak_ptr<T>>;
    template <class T>
    struct Found {
        std::shared_ptr<T> resource;
        bool loaded = false;  ///< By this call; it was not in the cache.
    };
    template <class T>
    Found<T> Lookup(Cache<T>& cache, std::string_view name);

    std::mutex m_mutex;
    Cache<CHierarchyRes> m_skeletons;
    Cache<CMeshRes> m_meshes;
    Cache<CMotionRes> m_motions;
    std::array<std::shared_ptr<CHierarchyRes>, kBaseCount> m_baseSkeletons;
    std::array<std::array<std::vector<Matrix>, kBaseCount>, kBaseCount> m_retarget;
};
