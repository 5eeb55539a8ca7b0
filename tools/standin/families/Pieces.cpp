#include "net/msg/Pieces.h"
#include "net/msg/Play.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The puzzle pieces. A piece's code is its puzzle's code times 100, a tens digit of the server's own and the piece's
// number. Those codes overlap the item codes of the bag, so the pieces are kept here, apart from it.
namespace {

constexpr uint32_t kTensDigit = 10;
constexpr int32_t kFreeTasks = 5, kMaxTasks = 10;
constexpr int32_t kTransformCount = 5;
constexpr int32_t kNotEnoughCoins = 1, kRefused = 2;

/// As many pieces as the sample draws for each puzzle.
constexpr int PiecesOf(int puzzle) {
    return puzzle == 4 ? 6 : 7;
}

struct TaskRule {
    int32_t key;
    int32_t target;  ///< Songs played; each task here counts them, whatever its text says.
    int32_t reward;  ///< Pieces.
};

/// The keys, targets and rewards of the sample's taskinfo.txt, in the order that tasks are offered.
constexpr TaskRule kTasks[] = {{1, 1, 2}, {2, 3, 2}, {3, 5, 3},  {4, 1, 2},  {5, 3, 3},  {6, 10, 5},
                               {7, 1, 1}, {8, 1, 1}, {11, 2, 3}, {12, 1, 3}, {13, 20, 8}};
constexpr std::array<int32_t, kPaidTaskCount + 1> kPrices = {10, 20, 30, 40, 50, 5};
constexpr std::array<int32_t, kPuzzleCount> kTransformCosts = {5, 5, 8, 8, 10, 10, 12};
/// What five of a piece become, by the piece's number.
constexpr uint32_t kElements[] = {101162, 101116, 101117, 101118, 101122, 101123, 101137};

constexpr uint32_t ServerCode(int puzzle, int piece) {
    return static_cast<uint32_t>(puzzle) * 100'000 + kTensDigit + static_cast<uint32_t>(piece);
}
constexpr int PuzzleOf(uint32_t code) {
    return static_cast<int>(code / 100'000);
}

/// One player's tasks and pieces, from the first opening on.
struct PuzzleBook {
    size_t taskIndex = 0;
    PuzzleTask task{kTasks[0].key};
    int32_t takenToday = 0;
    std::map<uint32_t, int32_t> pieces;  ///< By the server's code.
    size_t rewardsGiven = 0;

    const TaskRule& Rule() const { return kTasks[taskIndex]; }
    void NextTask() {
        taskIndex = (taskIndex + 1) % std::size(kTasks);
        task = {Rule().key};
    }
    bool Owns(int puzzle, int piece) const {
        const auto found = pieces.find(ServerCode(puzzle, piece));
        return found != pieces.end() && found->second > 0;
    }
    void Take(uint32_t code, int32_t count) {
        if ((pieces[code] -= count) <= 0) pieces.erase(code);
    }
};

/// A newcomer can exchange the first puzzle, and then turn each of its first two pieces into something else.
PuzzleBook NewBook() {
    PuzzleBook book;
    for (int piece = 1; piece <= PiecesOf(1); ++piece) book.pieces[ServerCode(1, piece)] = piece <= 2 ? 6 : 1;
    for (const int piece : {1, 3, 5}) book.pieces[ServerCode(2, piece)] = 1;
    for (int piece = 1; piece < PiecesOf(4); ++piece) book.pieces[ServerCode(4, piece)] = 1;
    return book;
}

PuzzleBook& BookOf(CSession& session) {
    auto& books = session.Server().State<std::map<int32_t, PuzzleBook>>();
    const auto [book, added] = books.try_emplace(PlayerOf(session).accountId);
    if (added) book->second = NewBook();
    return book->second;
}

bool Pay(StandInPlayer& player, int32_t mCoins) {
    if (player.sheet.m_nMCoin < mCoins) return false;
    player.sheet.m_nMCoin -= mCoins;
    return true;
}

/// The piece that a transform or a reward gives: the first missing one of the puzzle, else its first.
uint32_t PieceFor(const PuzzleBook& book, int puzzle) {
    for (int piece = 1; piece <= PiecesOf(puzzle); ++piece) {
        if (!book.Owns(puzzle, piece)) return ServerCode(puzzle, piece);
    }
    return ServerCode(puzzle, 1);
}

/// A random target: the first puzzle after the piece's own that lacks a piece.
int RandomPuzzle(const PuzzleBook& book, int from) {
    for (int step = 1; step <= kPuzzleCount; ++step) {
        const int puzzle = (from - 1 + step) % kPuzzleCount + 1;
        for (int piece = 1; piece <= PiecesOf(puzzle); ++piece) {
            if (!book.Owns(puzzle, piece)) return puzzle;
        }
    }
    return from;
}

void SendPieces(CSession& session) {
    PiecesAck ack;
    for (const auto& [code, count] : BookOf(session).pieces) ack.pieces.push_back({code, 0, count});
    session.Send(ack);
}

void Open(CSession& session) {
    const PuzzleBook& book = BookOf(session);
    session.Send(PiecesOpenAck{0, book.task, book.takenToday, kPrices});
}

void Accept(CSession& session) {
    PuzzleBook& book = BookOf(session);
    if (book.task.state != PuzzleTask::kOffered || book.takenToday >= kMaxTasks)
        return session.Send(TaskAcceptAck{kRefused});
    // The sixth task of the day is the first that costs.
    const int32_t paid = book.takenToday - kFreeTasks;
    if (paid >= 0 && !Pay(PlayerOf(session), kPrices[static_cast<size_t>(paid)]))
        return session.Send(TaskAcceptAck{kNotEnoughCoins});
    ++book.takenToday;
    book.task.state = PuzzleTask::kTaken;
    book.task.progress = 0;
    session.Send(TaskAcceptAck{0});
}

void Submit(CSession& session) {
    PuzzleBook& book = BookOf(session);
    if (book.task.state != PuzzleTask::kCompleted) return session.Send(TaskSubmitAck{kRefused});
    for (int32_t given = 0; given < book.Rule().reward; ++given) {
        const int puzzle = static_cast<int>(book.rewardsGiven++ % (kPuzzleCount - 1)) + 2;
        ++book.pieces[PieceFor(book, puzzle)];
    }
    book.NextTask();
    session.Send(TaskSubmitAck{0, book.task});
}

void Abandon(CSession& session) {
    PuzzleBook& book = BookOf(session);
    if (book.task.state != PuzzleTask::kTaken) return session.Send(TaskAbandonAck{kRefused});
    book.NextTask();
    session.Send(TaskAbandonAck{0, book.task});
}

void Change(CSession& session) {
    PuzzleBook& book = BookOf(session);
    if (book.task.state != PuzzleTask::kOffered || book.takenToday >= kMaxTasks)
        return session.Send(TaskChangeAck{kRefused});
    if (!Pay(PlayerOf(session), kPrices[kPaidTaskCount])) return session.Send(TaskChangeAck{kNotEnoughCoins});
    book.NextTask();
    session.Send(TaskChangeAck{0, book.task});
}

void CountSong(CSession& session) {
    auto& books = session.Server().State<std::map<int32_t, PuzzleBook>>();
    const auto found = books.find(PlayerOf(session).accountId);
    if (found == books.end() || found->second.task.state != PuzzleTask::kTaken) return;
    PuzzleTask& task = found->second.task;
    if (++task.progress >= found->second.Rule().target) task.state = PuzzleTask::kCompleted;
}

void ToElement(CSession& session, const PieceToElementReq& request) {
    PuzzleBook& book = BookOf(session);
    const auto owned = book.pieces.find(request.piece);
    if (owned == book.pieces.end() || owned->second < kTransformCount) return session.Send(PieceToElementAck{kRefused});
    book.Take(request.piece, kTransformCount);
    const uint32_t element = kElements[(request.piece % 10) % std::size(kElements)];
    std::vector<CBagItem>& bag = PlayerOf(session).bag;
    const auto kept = std::ranges::find(bag, static_cast<int32_t>(element), &CBagItem::code);
    if (kept != bag.end()) ++kept->count;
    else bag.push_back({.code = static_cast<int32_t>(element), .count = 1, .expiry = "永久", .name = "炼金元素"});
    session.Send(PieceToElementAck{0, element});
}

void ToOtherPiece(CSession& session, const PieceTransformReq& request) {
    PuzzleBook& book = BookOf(session);
    const auto owned = book.pieces.find(request.piece);
    const bool random = request.puzzle == PieceTransformReq::kRandomPuzzle;
    if (owned == book.pieces.end() || owned->second < kTransformCount ||
        (!random && (request.puzzle < 1 || request.puzzle > static_cast<uint32_t>(kPuzzleCount))))
        return session.Send(PieceTransformAck{kRefused});
    const int puzzle = random ? RandomPuzzle(book, PuzzleOf(request.piece)) : static_cast<int>(request.puzzle);
    if (!Pay(PlayerOf(session), random ? 0 : kTransformCosts[static_cast<size_t>(puzzle - 1)]))
        return session.Send(PieceTransformAck{kNotEnoughCoins});
    book.Take(request.piece, kTransformCount);
    const uint32_t piece = PieceFor(book, puzzle);
    ++book.pieces[piece];
    session.Send(PieceTransformAck{0, piece});
}

void Exchange(CSession& session, const PuzzleExchangeReq& request) {
    PuzzleBook& book = BookOf(session);
    const int puzzle = static_cast<int>(request.puzzle / 1000);
    const bool known = request.puzzle % 1000 == 0 && puzzle >= 1 && puzzle <= kPuzzleCount;
    for (int piece = 1; known && piece <= PiecesOf(puzzle); ++piece) {
        if (!book.Owns(puzzle, piece)) return session.Send(PuzzleExchangeAck{kRefused});
    }
    if (!known) return session.Send(PuzzleExchangeAck{kRefused});
    for (int piece = 1; piece <= PiecesOf(puzzle); ++piece) book.Take(ServerCode(puzzle, piece), 1);
    ++PlayerOf(session).sheet.m_nPuzzlesExchanged;
    session.Send(PuzzleExchangeAck{0});
}

}  // namespace

void ServePieces(CStandIn& server) {
    server.On<PiecesReq>(SendPieces);
    server.On<PiecesOpenReq>(Open);
    server.On<TaskAcceptReq>(Accept);
    server.On<TaskSubmitReq>(Submit);
    server.On<TaskAbandonReq>(Abandon);
    server.On<TaskChangeReq>(Change);
    server.On<PieceToElementReq>(ToElement);
    server.On<TransformCostsReq>([](CSession& session) { session.Send(TransformCostsAck{0, kTransformCosts}); });
    server.On<PieceTransformReq>(ToOtherPiece);
    server.On<PuzzleExchangeReq>(Exchange);
    server.On<SongEndReq>(CountSong);
}
