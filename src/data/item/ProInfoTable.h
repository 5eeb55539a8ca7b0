#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/Singleton.h"

/// The descriptions of items. Loaded at start-up; after that any thread may read it.
class CProInfoTable final : public CSingleton<CProInfoTable> {
public:
    using Texts = std::unordered_map<int32_t, std::string>;
    /// Of each text in the file.
    static constexpr size_t kTextSize = 128;

    /// If either file is missing or damaged, nothing changes.
    void Load();
    void Clear() { m_texts.clear(); }

    /// Null for an item without one.
    const std::string* FindText(int32_t code) const;
    /// Overwrites the texts that `target` has for the same codes.
    void CopyTo(Texts& target) const;

private:
    Texts m_texts;
};
