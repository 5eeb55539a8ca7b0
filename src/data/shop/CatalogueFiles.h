#pragma once

#include <list>
#include <optional>

#include "data/shop/ItemInfo.h"

// The catalogue's two cache files (docs/formats/catalogue.md). One that is missing or damaged loads as nothing, and one
// that cannot be written is logged.

struct CachedItems {
    int32_t version = 0;
    std::list<CItemInfo> rows;
};

/// What a suit consists of.
struct CItemSetInfo {
    int32_t code = -1;
    SuitParts parts;
};

std::optional<CachedItems> LoadItemInfo();
void SaveItemInfo(const CachedItems& items);
std::optional<std::vector<CItemSetInfo>> LoadSetInfo();
void SaveSetInfo(const std::vector<CItemSetInfo>& suits);

uint8_t CacheChecksum(ByteView bytes);
