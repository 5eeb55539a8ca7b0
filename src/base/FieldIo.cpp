/*
 * Gives each field one call for both directions: the reader or writer chosen at construction
 * decides which way the bytes go.
 */
#include "base/FieldIo.h"

#include "base/Gbk.h"

CFieldIo& CFieldIo::Text(std::string& text, size_t maxBytes) {
    if (IsReading()) text = m_pReader->ReadText(maxBytes);
    else m_pWriter->WriteText(Gbk::Cut(text, maxBytes));
    return *this;
}

CFieldIo& CFieldIo::FixedText(std::string& text, size_t size) {
    if (IsReading()) text = m_pReader->ReadFixedText(size);
    else m_pWriter->WriteFixedText(text, size);
    return *this;
}

CFieldIo& CFieldIo::Skip(size_t size) {
    if (IsReading()) m_pReader->Skip(size);
    else m_pWriter->WriteZeros(size);
    return *this;
}

CFieldIo& CFieldIo::Rest(Bytes& bytes) {
    // Reading leaves nothing behind, so a layout can only put optional fields after this one.
    if (IsReading()) bytes = m_pReader->ReadArray<uint8_t>(static_cast<int64_t>(m_pReader->Remaining()));
    else m_pWriter->WriteBytes(bytes);
    return *this;
}
