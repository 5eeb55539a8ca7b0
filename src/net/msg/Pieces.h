#pragma once

#include "net/msg/Shapes.h"

// The puzzle pieces: daily tasks that reward pieces, pieces turned into others or into alchemy elements, and whole
// puzzles exchanged for a prize by mail.

/// Each task takes M coins from the sixth of the day on.
constexpr size_t kPaidTaskCount = 5;
constexpr int kPuzzleCount = 7;

/// A task as the server reports it after most replies.
struct PuzzleTask {
    enum State : int32_t { kOffered = 0, kTaken = 1, kCompleted = 2 };

    int32_t key = 0;  ///< A line of taskinfo.txt.
    int32_t state = kOffered;
    int32_t progress = 0;

    void Fields(CFieldIo& io) { io(key, state, progress); }
};

/// A reply that brings the next task.
template <MsgId Id>
struct PuzzleTaskAck {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    PuzzleTask task;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(task);
    }
};

using PiecesReq = EmptyMsg<62001>;

struct OwnedPiece {
    uint32_t code = 0;  ///< The piece's key with a further digit in the tens.
    int32_t unused = 0;
    int32_t count = 0;

    void Fields(CFieldIo& io) { io(code, unused, count); }
};

struct PiecesAck {
    static constexpr MsgId kId = 62002;
    int32_t result = 0;
    std::vector<OwnedPiece> pieces;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, pieces);
    }
};

using PiecesOpenReq = EmptyMsg<62003>;

struct PiecesOpenAck {
    static constexpr MsgId kId = 62004;
    int32_t result = 0;
    PuzzleTask task;
    int32_t takenToday = 0;
    /// The sixth to the tenth task of the day, then a change of task.
    std::array<int32_t, kPaidTaskCount + 1> prices{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(task, takenToday, prices);
    }
};

using TaskAcceptReq = EmptyMsg<62005>;
/// 1: not enough M coins.
using TaskAcceptAck = ResultMsg<62006>;
using TaskSubmitReq = EmptyMsg<62007>;
using TaskSubmitAck = PuzzleTaskAck<62008>;
using TaskAbandonReq = EmptyMsg<62009>;
using TaskAbandonAck = PuzzleTaskAck<62010>;
using TaskChangeReq = EmptyMsg<62011>;
/// 1: not enough M coins.
using TaskChangeAck = PuzzleTaskAck<62012>;

/// Five of one piece become an alchemy element.
struct PieceToElementReq {
    static constexpr MsgId kId = 62015;
    uint32_t piece = 0;  ///< The server's code.

    void Fields(CFieldIo& io) { io(piece); }
};

/// The element's item code.
using PieceToElementAck = ResultValueMsg<62016, uint32_t>;

using TransformCostsReq = EmptyMsg<62017>;

struct TransformCostsAck {
    static constexpr MsgId kId = 62018;
    int32_t result = 0;
    std::array<int32_t, kPuzzleCount> costs{};  ///< M coins to turn a piece into one of puzzles 1 to 7.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(costs);
    }
};

/// Five of one piece become one piece of another puzzle, or of any.
struct PieceTransformReq {
    static constexpr uint32_t kRandomPuzzle = 255;

    static constexpr MsgId kId = 62019;
    uint32_t piece = 0;               ///< The server's code.
    uint32_t puzzle = kRandomPuzzle;  ///< 1 to 7.

    void Fields(CFieldIo& io) { io(piece, puzzle); }
};

/// The server's code of the new piece; 1: not enough M coins.
using PieceTransformAck = ResultValueMsg<62020, uint32_t>;

struct PuzzleExchangeReq {
    static constexpr MsgId kId = 62021;
    uint32_t puzzle = 0;  ///< The puzzle's code.

    void Fields(CFieldIo& io) { io(puzzle); }
};

/// The prize goes by mail.
using PuzzleExchangeAck = ResultMsg<62022>;

/// Shows a title of the puzzle table over the head; the bag sends its own form. The answer is 4093.
struct PuzzleTitleReq {
    static constexpr MsgId kId = 4092;
    uint32_t table = 0;  ///< The title card's code.
    uint32_t row = 0;    ///< 0 shows none.

    void Fields(CFieldIo& io) { io(table, row); }
};

/// Merges the pieces of one of the player card's eight puzzle sets into its prize, which goes by mail.
struct CardPuzzleMergeReq {
    static constexpr MsgId kId = 3502;
    uint8_t set = 0;

    void Fields(CFieldIo& io) { io(set); }
};

/// 1 pieces missing, 2 the bag is full, others a database error.
using CardPuzzleMergeAck = ResultMsg<3503>;

/// After a merge the card asks for the mailbox, where the prize waits, with an int32 0 (the screens send a byte).
struct CardMailListReq {
    static constexpr MsgId kId = 6000;
    int32_t zero = 0;

    void Fields(CFieldIo& io) { io(zero); }
};
