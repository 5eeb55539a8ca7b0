#pragma once

#include <optional>
#include <span>

#include "data/shop/ItemInfo.h"

// How the mall's tabs, lists and sub-tab words belong together. A list's key is a base (a kind or a mark, plus 1 for
// the men's variant of what both may buy) with the currency and the sub-tab worked in.

constexpr int32_t kKeyPerCurrency = 255;
constexpr int32_t kKeyPerSubList = 11111;
constexpr int32_t kSubListCount = 8;

constexpr int32_t CategoryKey(int32_t base, Currency currency) {
    return base + static_cast<int32_t>(currency) * kKeyPerCurrency;
}

/// The key under which the lists of `key` are kept, since some keys share theirs. Nothing for a key without lists.
std::optional<int32_t> ItemListOwner(int32_t key);
bool IsSuitListKey(int32_t key);
/// The base of the key that a tab shows.
std::optional<int32_t> CategoryOfTab(int32_t tabId);
/// Word i names sub-list i of a kind or a tab.
std::span<const std::string_view> KeywordsOf(int32_t kindOrTabId);

/// The pills that are known before the catalogue names any.
bool IsBuiltInPill(int32_t code);
/// Rings stay out of the lists of their part kind.
bool IsRingCode(int32_t code);
/// The motion with which the mall shows the item.
std::optional<int> GetPreviewMotion(int32_t code);
inline bool HasPreviewMotion(int32_t code) {
    return GetPreviewMotion(code).has_value();
}
