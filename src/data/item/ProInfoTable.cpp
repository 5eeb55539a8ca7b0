/*
 * Loads item descriptions from two parallel files: the index lists the item codes, and the data
 * file holds one text of fixed size for each code in the same order.
 */
#include "data/item/ProInfoTable.h"

#include "base/Bytes.h"
#include "base/Gbk.h"
#include "base/Log.h"
#include "data/DataTables.h"

void CProInfoTable::Load() try {
    const CPackScope pack(kTablePack);
    const auto indexFile = ReadPackFile("proifo.idx");
    const auto textFile = ReadPackFile("proifo.dat");
    if (!indexFile || !textFile) return;

    CByteReader index(*indexFile);
    CByteReader texts(*textFile);
    const std::vector<int32_t> codes = index.ReadArray<int32_t>(index.I32());
    // Checked before the loop, so that a text file too short for the index is caught before any
    // text is stored.
    texts.CheckCount(std::ssize(codes), kTextSize);
    // If a code is listed twice, its later text wins.
    for (const int32_t code : codes) m_texts[code] = Gbk::Cut(texts.ReadFixedText(kTextSize), kTextSize - 1);
} catch (const CBadInput& error) {
    LogError("CProInfoTable::Load", "proifo.idx or proifo.dat is damaged: %s", error.what());
}

const std::string* CProInfoTable::FindText(int32_t code) const {
    const auto found = m_texts.find(code);
    return found == m_texts.end() ? nullptr : &found->second;
}

void CProInfoTable::CopyTo(Texts& target) const {
    for (const auto& [code, text] : m_texts) target[code] = text;
}
