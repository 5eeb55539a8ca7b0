#pragma once

#include <algorithm>

#include "base/Singleton.h"
#include "net/msg/Cohabit.h"

/// The roommate board's posts, oldest first, and the own post if the player has one. Main thread.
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
    /// The own post is forgotten, though its texts stay until another takes its place.
    void Clear() {
        m_posts.clear();
        m_bOwnPost = false;
        m_ownPost.id = RecruitPost::kNone;
    }

    bool HasOwnPost() const { return m_bOwnPost; }
    /// Its id is kNone while there is none.
    const RecruitPost& GetOwnPost() const { return m_ownPost; }
    /// The board's post that is the player's own.
    void SetOwnPost(RecruitPost post) {
        m_ownPost = std::move(post);
        m_bOwnPost = true;
    }
    /// The player's new post: it becomes the own one and is listed last.
    void PutUpOwn(RecruitPost post) {
        SetOwnPost(post);
        Add(std::move(post));
    }
    /// The own post as edited: its id, time and title change, and it moves to the end. Nothing without an own post.
    void ReviseOwn(int32_t id, std::string time, std::string title) {
        if (!m_bOwnPost) return;
        Remove(m_ownPost.id);
        Remove(id);
        m_ownPost.id = id;
        m_ownPost.time = std::move(time);
        m_ownPost.title = std::move(title);
        m_posts.push_back(m_ownPost);
    }

private:
    std::vector<RecruitPost> m_posts;
    bool m_bOwnPost = false;
    RecruitPost m_ownPost;
};
