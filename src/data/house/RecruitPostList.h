#pragma once

#include <algorithm>
#include <optional>

#include "base/Singleton.h"
#include "net/msg/LoveHouse.h"

/// The roommate board's posts, oldest first. Main thread.
class CRecruitPostList final : public CSingleton<CRecruitPostList> {
public:
    size_t GetCount() const { return m_posts.size(); }
    RecruitPost* GetAt(size_t index) { return index < m_posts.size() ? &m_posts[index] : nullptr; }
    RecruitPost* Find(int32_t id) {
        return GetAt(static_cast<size_t>(std::ranges::find(m_posts, id, &RecruitPost::id) - m_posts.begin()));
    }
    /// A post whose id is listed keeps its old copy.
    void Add(RecruitPost post) {
        if (!Find(post.id)) m_posts.push_back(std::move(post));
    }
    void Remove(int32_t id) {
        std::erase_if(m_posts, [id](const RecruitPost& post) { return post.id == id; });
    }
    void Clear() {
        m_posts.clear();
        m_ownPost.reset();
    }

    std::optional<RecruitPost> m_ownPost;

private:
    std::vector<RecruitPost> m_posts;
};
