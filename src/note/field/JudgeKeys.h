#pragma once

#include "note/field/NoteLayers.h"

/// The keys on the judge line. They idle between two pictures, and play five more at a press.
class CJudgeKeys {
public:
    void Update(const NotePlay& play, uint32_t now);
    void DrawJudgeKeys(const FieldFrame& frame) const;

private:
    struct Key {
        bool wasHeld = false;
        std::optional<uint32_t> pressed;
        std::optional<uint32_t> released;  ///< A Kelpo key's, while its shot goes on to the next step.
    };

    std::array<Key, kLaneCount> m_keys;
};

/// MoveUp's rising line, its six keys and the sign of its level (0 for none).
void DrawMoveUpKeys(const FieldFrame& frame, const MoveUpBlock& block, int level);
