#pragma once

#include <string>
#include <vector>

/// Hides unwanted words in what players write. Each user has a filter of its own, since the masks go round.
class CWordFilter {
public:
    /// Once, at start-up. Without the file nothing is masked.
    static void LoadWordList();
    /// The words before the first "end" or "over" count.
    static void SetWordList(std::vector<std::string> words);

    /// Every listed word, also inside a longer one, becomes a mask of as many characters.
    std::string Filter(std::string_view text);

private:
    std::string MakeMask(size_t length);

    size_t m_nRotation = 0;
};
