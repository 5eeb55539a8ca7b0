#pragma once

#include <vector>

#include "base/Bytes.h"
#include "system/effect/EffectFormat.h"
#include "system/effect/EffectTypes.h"

/// What an ".eft" file holds, checked and linked.
struct EffectKind {
    struct Node {
        EmitterTemplate emitter;
        std::vector<const Node*> children;
    };
    struct Root {
        const Node* node;
        int delay;
    };

    /// A short file gives what it holds. Throws CBadInput if its link table is senseless.
    explicit EffectKind(ByteView file);
    EffectKind(const EffectKind&) = delete;
    EffectKind& operator=(const EffectKind&) = delete;

    std::vector<Node> nodes;
    std::vector<Root> roots;
    EffectPlacement preview;
};
