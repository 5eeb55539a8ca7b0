#include "base/Format.h"
#include "base/Gbk.h"
#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

// The message boards of the families: the board of the family room that the player is in, or else of the own family.

namespace {

constexpr int32_t kDone = 0, kDatabaseError = -1;
constexpr int32_t kNoSuchPost = 1, kBadArgument = 2, kNoRight = 3, kBoardFull = 1;
constexpr uint8_t kMember = 0;
/// A family's own board holds this many posts, and each better board bought in the shop ten more.
constexpr size_t kBoardPosts = 20, kPostsPerBoard = 10;
constexpr int32_t kMessageBoards = 200;
/// The list goes in two parts once it is this long, as a long list comes from the server.
constexpr size_t kSplitFrom = 4;

struct BoardPost {
    FamilyBoardPost listed;
    std::string text;
};

struct Board {
    std::vector<BoardPost> posts;
    int32_t nextId = 1;
    int32_t written = 0;  ///< Posts written here, for their times.

    BoardPost& Add(std::string author, std::string title, std::string text, bool pinned = false) {
        // The server's own clock is not the client's: a post is a minute later than the one before.
        const int32_t minutes = 20 * 60 + written++;
        const int32_t id = nextId++;
        posts.push_back({{.id = id,
                          .serial = id * 7,
                          .author = std::move(author),
                          .title = std::move(title),
                          .pinned = pinned,
                          .time = Format("20261230%02d%02d00", minutes / 60 % 24, minutes % 60)},
                         std::move(text)});
        return posts.back();
    }
    BoardPost* Find(int32_t id) {
        const auto found = std::ranges::find(posts, id, [](const BoardPost& post) { return post.listed.id; });
        return found != posts.end() ? &*found : nullptr;
    }
};

/// The home family's board has two pages, a pinned post, a reply and titles to search; the dawn family's has two posts.
Board SeededBoard(int32_t familyId) {
    Board board;
    if (familyId == kHomeFamilyId) {
        board.Add("小月", "欢迎来到家族留言板", "有什么想说的都可以写在这里。", true);
        board.Add("晴天", "周末舞会时间", "周六晚上八点，大家准时上线。");
        board.Add("阿杰", "RE:周末舞会时间", "收到，一定到！");
        board.Add("米粒", "求组队练习Hard难度", "有人一起练习吗？");
        board.Add("可可", "聊聊新歌", "新歌很适合练习。");
        board.Add("豆豆", "家族商店的新留言板很漂亮", "大家一起攒钱买吧。");
        board.Add("小鱼", "今天的签到别忘了", "每天签到可以增加家族人气。");
        board.Add("大熊", "谁能教我跳舞的节奏感", "我总是踩不准拍子。");
        board.Add("琪琪", "Abc街舞社", "周五欢迎大家来玩。");
    } else if (familyId == kDawnFamilyId) {
        board.Add("晨星", "早起的舞者有节奏", "每天早上七点练舞。", true);
        board.Add("流星", "新成员请看这里", "先去签到，再看公告。");
    }
    return board;
}

/// The families' boards by family id, each seeded when it is first asked for.
struct StandInBoards {
    std::map<int32_t, Board> boards;

    Board& Of(int32_t familyId) {
        auto found = boards.find(familyId);
        if (found == boards.end()) found = boards.emplace(familyId, SeededBoard(familyId)).first;
        return found->second;
    }
};

/// The family whose board the player sees: that of the room they are in, or their own.
std::optional<int32_t> BoardFamily(CSession& session) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    StandInClans& clans = ClansOf(session);
    if (const auto room = clans.inRoom.find(sheet.m_szName); room != clans.inRoom.end() && clans.Find(room->second))
        return room->second;
    if (!sheet.m_szFamilyName.empty() && sheet.m_bFamilyMember && clans.Find(sheet.m_nFamilyId))
        return sheet.m_nFamilyId;
    return std::nullopt;
}

Board* BoardOf(CSession& session) {
    const auto family = BoardFamily(session);
    return family ? &session.Server().State<StandInBoards>().Of(*family) : nullptr;
}

/// A member of the board's family with a duty above a member's.
bool MayManage(CSession& session) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    const auto family = BoardFamily(session);
    return family && sheet.m_bFamilyMember && sheet.m_nFamilyId == *family && sheet.m_byFamilyRole != kMember;
}

size_t CapacityOf(CSession& session, int32_t familyId) {
    const auto& goods = ClansOf(session).goods;
    const auto found = goods.find(familyId);
    const int32_t placed = found != goods.end() ? found->second.placed[1] : 0;
    const int32_t variant = placed > kMessageBoards ? placed - kMessageBoards : 0;
    return kBoardPosts + kPostsPerBoard * static_cast<size_t>(variant);
}

void SendList(CSession& session) {
    FamilyBoardListAck whole;
    if (Board* board = BoardOf(session)) {
        for (const BoardPost& post : board->posts) whole.posts.push_back(post.listed);
    }
    if (whole.posts.size() < kSplitFrom) return session.Send(whole);
    const auto half = whole.posts.begin() + static_cast<ptrdiff_t>(whole.posts.size() / 2);
    session.Send(FamilyBoardListAck{{whole.posts.begin(), half}, true});
    session.Send(FamilyBoardListAck{{half, whole.posts.end()}, false});
}

void Write(CSession& session, const FamilyBoardPostReq& request) {
    const auto family = BoardFamily(session);
    if (!family || request.title.empty() || request.text.empty())
        return session.Send(FamilyBoardPostAck{kDatabaseError});
    Board& board = session.Server().State<StandInBoards>().Of(*family);
    if (board.posts.size() >= CapacityOf(session, *family)) return session.Send(FamilyBoardPostAck{kBoardFull});
    board.Add(PlayerOf(session).sheet.m_szName, request.title, request.text);
    session.Send(FamilyBoardPostAck{kDone});
}

void Pin(CSession& session, const FamilyBoardPinReq& request) {
    Board* board = BoardOf(session);
    BoardPost* post = board ? board->Find(request.postId) : nullptr;
    if (!post || !MayManage(session)) return session.Send(FamilyBoardPinAck{kNoRight});
    post->listed.pinned = request.pin != 0;
    session.Send(FamilyBoardPinAck{kDone});
}

void Delete(CSession& session, const FamilyBoardDeleteReq& request) {
    if (request.postId <= 0) return session.Send(FamilyBoardDeleteAck{kBadArgument});
    Board* board = BoardOf(session);
    if (!board || !board->Find(request.postId)) return session.Send(FamilyBoardDeleteAck{kNoSuchPost});
    if (!MayManage(session)) return session.Send(FamilyBoardDeleteAck{kNoRight});
    std::erase_if(board->posts, [id = request.postId](const BoardPost& post) { return post.listed.id == id; });
    session.Send(FamilyBoardDeleteAck{kDone});
}

void Read(CSession& session, const FamilyBoardTextReq& request) {
    if (request.postId <= 0) return session.Send(FamilyBoardTextAck{kBadArgument});
    Board* board = BoardOf(session);
    const BoardPost* post = board ? board->Find(request.postId) : nullptr;
    if (!post) return session.Send(FamilyBoardTextAck{kNoSuchPost});
    session.Send(FamilyBoardTextAck{kDone, post->text});
}

}  // namespace

void ServeFamilyBoard(CStandIn& server) {
    server.On<FamilyBoardListReq>(SendList);
    server.On<FamilyBoardPostReq>(Write);
    server.On<FamilyBoardPinReq>(Pin);
    server.On<FamilyBoardDeleteReq>(Delete);
    server.On<FamilyBoardTextReq>(Read);
}
