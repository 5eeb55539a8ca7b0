/*
 * Keeps the roommate board in the server's shared state and answers the requests to list, read,
 * put up and revise posts. Posts are found by id for reading and by the author's nickname for
 * writing, which is how each player is held to one post. Titles and contents pass the same check
 * whether new or revised.
 */
#include <map>

#include "net/msg/Cohabit.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kFound = 0, kNotFound = -1;
// kDatabaseError answers each refusal except that of a second post, which has its own code.
constexpr int32_t kDone = 0, kDatabaseError = -1, kHasPost = 1;
constexpr std::string_view kPostedNow = "2026-12-30 12:00";

struct BoardPost {
    RecruitPost post;
    std::string content;
};

/// The roommate board, shared by every client: a few posts of the computer players to begin with, then whatever the
/// players put up, one each.
struct RoommateBoard {
    // m_nextId has its initial value before this body runs, although it is declared last. The
    // samples therefore take ids 11, 12 and 13, and the first player's post gets 14.
    RoommateBoard() {
        for (const auto& [nickname, sex, time, title, content] : {
                 std::tuple{"小月", kFemale, "2026-12-27 20:15", "寻找一起种花的室友",
                            "每天晚上都在线，喜欢种花和跳舞，想找一位温柔的室友。"},
                 std::tuple{"阿峰", kMale, "2026-12-28 09:40", "招室友！爱的小屋等你",
                            "周末一起去彩虹岛跳舞，平时帮忙浇水就好。"},
                 std::tuple{"阿乐", kMale, "2026-12-29 18:05", "新人求带", "刚来不久，想找一位有耐心的室友一起升级。"},
             }) {
            Put(RecruitPost{.id = m_nextId, .nickname = nickname, .sex = sex, .time = time, .title = title}, content);
        }
    }

    // Only moves the counter on; the caller must already have given the post the current NextId.
    // Growing the vector can move the entries, so pointers from Find or Of must not be used after
    // a call.
    void Put(RecruitPost post, std::string content) {
        ++m_nextId;
        posts.push_back({std::move(post), std::move(content)});
    }
    BoardPost* Find(int32_t id) {
        const auto found = std::ranges::find(posts, id, [](const BoardPost& entry) { return entry.post.id; });
        return found == posts.end() ? nullptr : &*found;
    }
    BoardPost* Of(std::string_view nickname) {
        const auto found = std::ranges::find(
            posts, nickname, [](const BoardPost& entry) -> const std::string& { return entry.post.nickname; });
        return found == posts.end() ? nullptr : &*found;
    }
    int32_t NextId() const { return m_nextId; }

    std::vector<BoardPost> posts;

private:
    int32_t m_nextId = 11;
};

RoommateBoard& BoardOf(CSession& session) {
    return session.Server().State<RoommateBoard>();
}

// The limits count bytes, not characters, and an empty title or content is refused.
bool Fits(const std::string& title, const std::string& content) {
    return !title.empty() && !content.empty() && title.size() <= RecruitPost::kMaxTitleBytes &&
           content.size() <= RecruitPost::kMaxContentBytes;
}

void SendPosts(CSession& session) {
    RoommatePostsAck ack;
    for (const BoardPost& entry : BoardOf(session).posts) ack.posts.push_back(entry.post);
    session.Send(ack);
}

void Read(CSession& session, const RoommatePostReadReq& request) {
    const BoardPost* entry = BoardOf(session).Find(request.id);
    session.Send(entry ? RoommatePostReadAck{kFound, entry->content} : RoommatePostReadAck{kNotFound});
}

void PutUp(CSession& session, const RoommatePostNewReq& request) {
    RoommateBoard& board = BoardOf(session);
    const StandInPlayer& player = PlayerOf(session);
    // Checked before the text, so a player with a post gets kHasPost even when the new text would
    // not fit.
    if (board.Of(player.Name())) return session.Send(RoommatePostNewAck{kHasPost});
    if (!Fits(request.title, request.content)) return session.Send(RoommatePostNewAck{kDatabaseError});
    const RecruitPost post{.id = board.NextId(),
                           .nickname = player.Name(),
                           .sex = player.sheet.m_bySex,
                           .time = std::string(kPostedNow),
                           .title = request.title};
    board.Put(post, request.content);
    session.Send(RoommatePostNewAck{kDone, post.id, post.time, post.title});
}

// Having no post and sending unfit text get the same answer. The post keeps its id, time and place
// on the board.
void Revise(CSession& session, const RoommatePostEditReq& request) {
    BoardPost* entry = BoardOf(session).Of(PlayerOf(session).Name());
    if (!entry || !Fits(request.title, request.content)) return session.Send(RoommatePostEditAck{kDatabaseError});
    entry->post.title = request.title;
    entry->content = request.content;
    session.Send(RoommatePostEditAck{kDone, entry->post.id, entry->post.time, entry->post.title});
}

}  // namespace

void ServeRoommates(CStandIn& server) {
    server.On<RoommatePostsReq>(SendPosts);
    server.On<RoommatePostReadReq>(Read);
    server.On<RoommatePostNewReq>(PutUp);
    server.On<RoommatePostEditReq>(Revise);
}
