/*
 * Joins the pieces of a file and hands the whole over with the last. The state is moved out first
 * and put back only when more is to come, so an error or a finished file leaves the object ready
 * for a new first piece.
 */
#include "system/config/Transfer.h"

#include <utility>

#include "net/msg/Options.h"

std::optional<Bytes> CTransfer::Append(ByteView payload) {
    constexpr int32_t kMaxTotalSize = 16 << 20;

    // Whatever goes wrong below leaves no transfer behind.
    CTransfer transfer = std::exchange(*this, {});

    // An unset total marks the first piece; an announced size of 0 counts as set.
    FilePiece piece{.first = !transfer.m_totalSize};
    CByteReader reader(payload);
    CFieldIo{reader}(piece);
    if (piece.first) {
        Require(piece.totalSize >= 0 && piece.totalSize <= kMaxTotalSize, "the announced size is senseless");
        transfer.m_totalSize = piece.totalSize;
    }
    Bytes& received = transfer.m_received;
    received.insert(received.end(), piece.bytes.begin(), piece.bytes.end());
    Require(received.size() <= *transfer.m_totalSize, "more has come than was announced");

    if (piece.state != FilePiece::kLast) {
        *this = std::move(transfer);
        return std::nullopt;
    }
    Require(received.size() == *transfer.m_totalSize, "less has come than was announced");
    return std::move(received);
}
