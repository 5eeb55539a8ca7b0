#pragma once

#include <optional>

#include "base/Bytes.h"

/// Gathers a file that the server sends in pieces.
class CTransfer {
public:
    /// Takes the payload of a FilePiece, and gives the whole file with the last one. A piece that does not fit the
    /// announced size ends the transfer and throws CBadInput.
    std::optional<Bytes> Append(ByteView payload);
    void Abandon() { *this = {}; }

private:
    std::optional<size_t> m_totalSize;
    Bytes m_received;
};
