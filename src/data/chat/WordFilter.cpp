/*
 * Masks listed words in GBK text. The word list is shared by the filters and replaced as a whole,
 * whereas the rotation that varies the masks belongs to each filter.
 */
#include "data/chat/WordFilter.h"

#include <algorithm>

#include "base/Bytes.h"
#include "base/Gbk.h"
#include "system/files/Pack.h"
#include "system/files/PackFile.h"

namespace {

constexpr std::string_view kMasks = "$#@%*|~^";

std::vector<std::string> g_words;

}  // namespace

void CWordFilter::LoadWordList() {
    const CPackScope pack("Datas.bin");
    CPackFile file;
    std::vector<std::string> words;
    if (file.Open("shitfiter.txt")) {
        for (const std::string_view line : Gbk::Tokens(AsText(file.GetBytes()), "\r\n")) words.emplace_back(line);
    }
    SetWordList(std::move(words));
}

void CWordFilter::SetWordList(std::vector<std::string> words) {
    // Without either marker find_if gives the end, and nothing is cut off.
    words.erase(std::ranges::find_if(words, [](const std::string& word) { return word == "end" || word == "over"; }),
                words.end());
    // An empty word has no characters, so in Filter it would not move the search forward.
    std::erase(words, "");
    g_words = std::move(words);
}

std::string CWordFilter::Filter(std::string_view text) {
    std::string filtered(text);
    for (const std::string& word : g_words) {
        // A mask has one byte per character, so a word of two double-byte characters shrinks from
        // four bytes to two. The search therefore moves on by this count, not by the word's size.
        const size_t length = Gbk::CharCount(word);
        // The search goes on after the mask, which could otherwise be taken for the word again.
        for (size_t at = 0; (at = Gbk::Find(filtered, word, at)) != Gbk::npos; at += length) {
            filtered.replace(at, word.size(), MakeMask(length));
        }
    }
    return filtered;
}

std::string CWordFilter::MakeMask(size_t length) {
    // The step comes before the use: a new filter's first mask starts at symbol 1, so three
    // characters become "#@%".
    m_nRotation = (m_nRotation + 1) % kMasks.size();
    std::string mask;
    for (size_t i = 0; i < length; ++i) mask += kMasks[(m_nRotation + i) % kMasks.size()];
    return mask;
}
