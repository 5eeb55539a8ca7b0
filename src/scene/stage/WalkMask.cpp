/*
 * Reads a bit mask from a pack file and answers whether a cell's bit is set.
 */
#include "scene/stage/WalkMask.h"

#include <algorithm>

#include "base/Bytes.h"
#include "base/Log.h"
#include "system/files/Pack.h"

namespace {
constexpr int64_t kWordBits = 32;
}

bool CWalkMask::Load(std::string_view file) {
    const auto bytes = ReadPackFile(file);
    if (!bytes) return false;
    try {
        CByteReader in(*bytes);
        const int32_t bitCount = in.I32();
        const int32_t wordCount = in.I32();
        in.Skip(sizeof(int32_t));
        std::vector<uint32_t> words(in.CheckCount(wordCount, sizeof(uint32_t)));
        for (uint32_t& word : words) word = in.U32();
        // The smaller count wins, so Test cannot read past the words. The members are set after
        // the last read that can throw.
        m_nBitCount = std::min<int64_t>(bitCount, wordCount * kWordBits);
        m_words = std::move(words);
        return true;
    } catch (const CBadInput& error) {
        LogError("CWalkMask::Load", "%s: %s", error.what(), ResolvePackPath(file));
        return false;
    }
}

bool CWalkMask::Test(int64_t index) const {
    // The lowest bit comes first: index 37 is bit 5 of word 1.
    return index >= 0 && index < m_nBitCount && (m_words[index / kWordBits] >> index % kWordBits & 1) != 0;
}
