/*
 * Turns the bytes of an effect file into a graph of emitter nodes. The constructor reads the
 * templates at fixed offsets and brings their values into range, then resolves the link table's
 * indices into pointers, and last reads the preview placement. The nodes get their full number
 * first and are not resized here, since roots and children point into them.
 */
#include "system/effect/EffectKind.h"

#include <algorithm>

namespace {

constexpr size_t kTemplatesOffset = sizeof(int32_t) + Eft::kEditorDataSize;
constexpr size_t kLinksOffset = kTemplatesOffset + Eft::kTemplateCount * Eft::kTemplateSize;
constexpr size_t kNameCountOffset = kLinksOffset + sizeof(EmitterLinkTable) + Eft::kLinkTablePadding;

constexpr size_t kMaxChildren = 8;
constexpr int kMaxLife = 1 << 28;
constexpr int kMinRingSegments = 3;
constexpr int kMaxRingSegments = 360;

/// What lies past the end of the file reads as zeros.
template <class T>
void ReadAt(ByteView file, size_t offset, T& value) {
    std::array<uint8_t, sizeof(T)> bytes{};
    // The offset is tested first, or the subtraction would wrap. A 4-byte field that starts 2
    // bytes before the end gets those 2 bytes, then 2 zeros.
    if (offset < file.size()) std::copy_n(&file[offset], std::min(sizeof(T), file.size() - offset), bytes.begin());
    value = std::bit_cast<T>(bytes);
}

/// Unused templates hold anything, so values are brought into range rather than refused.
void Sanitize(EmitterTemplate& t) {
    t.life = std::clamp(t.life, -kMaxLife, kMaxLife);
    t.lifeVariance = std::max(t.lifeVariance, 0);
    t.randomDelay = std::max(t.randomDelay, 0);
    // DrawRing divides by this count, so it must not be 0.
    t.ring.segments = std::clamp(t.ring.segments, kMinRingSegments, kMaxRingSegments);
    t.frames.count = std::clamp(t.frames.count, 0, EmitterTemplate::kMaxFrames);
    t.frames.current = std::clamp(t.frames.current, 0, EmitterTemplate::kMaxFrames - 1);
}

bool IsCount(int32_t count) {
    return count >= 0 && static_cast<size_t>(count) <= Eft::kTemplateCount;
}

}  // namespace

EffectKind::EffectKind(ByteView file) : nodes(Eft::kTemplateCount) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const size_t record = kTemplatesOffset + i * Eft::kTemplateSize;
        EmitterTemplate::Fields(nodes[i].emitter, [&](size_t at, auto& field) { ReadAt(file, record + at, field); });
        Sanitize(nodes[i].emitter);
    }

    EmitterLinkTable links;
    ReadAt(file, kLinksOffset, links);
    Require(IsCount(links.rootCount) && IsCount(links.linkCount), "too many roots or links");
    const auto nodeAt = [this](int32_t index) {
        Require(index >= 0 && static_cast<size_t>(index) < nodes.size(), "a link to no emitter");
        return &nodes[index];
    };
    for (int i = 0; i < links.rootCount; ++i) roots.push_back({nodeAt(links.roots[i]), links.rootDelays[i]});
    for (int i = 0; i < links.linkCount; ++i) {
        // Links past a parent's eighth child are dropped without an error. Nothing bars a node
        // from being its own descendant.
        auto& children = nodeAt(links.parents[i])->children;
        if (children.size() < kMaxChildren) children.push_back(nodeAt(links.children[i]));
    }

    int32_t version = 0;
    uint32_t nameCount = 0;
    ReadAt(file, 0, version);
    ReadAt(file, kNameCountOffset, nameCount);
    // The preview follows a list of names, so its place depends on the count just read.
    const size_t previewOffset = kNameCountOffset + sizeof nameCount + nameCount * Eft::kTextureNameSize;
    // The preview must fit whole, or it keeps its defaults; it is not padded with zeros as the
    // fields above are.
    if (version >= Eft::kFirstVersionWithPreview && previewOffset + sizeof preview <= file.size()) {
        ReadAt(file, previewOffset, preview);
    }
}
