#pragma once

#include "base/FieldIo.h"
#include "net/Msg.h"

/// What a pet brought home from an outing: something that happened to it, or what it found.
struct PetOutingNotice {
    static constexpr MsgId kId = 11013;
    static constexpr int32_t kHappening = 0, kFinds = 1;
    int32_t result = 0;
    int32_t kind = kHappening;
    int32_t happening = 0;
    std::vector<int32_t> items;
    int32_t money = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(kind);
        if (kind == kHappening) io(happening);
        else if (kind == kFinds) io.List<int32_t>(items)(money);
    }
};
