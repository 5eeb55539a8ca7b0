#pragma once

#include <memory>
#include <span>
#include <vector>

#include "avatar/Avatar.h"
#include "scene/stage/table/SceneRow.h"

/// The extras of a stage. The disc jockey dances from the start; the others join in three groups.
class CBackingDancers {
public:
    /// Links them under the root.
    void CreateBackgroundDancers(std::span<const BackingDancerRow> rows);
    /// Once a frame.
    void StartDancerMotions();

private:
    struct Extra {
        BackingKind kind;
        std::unique_ptr<CAvatar> avatar;  ///< Null if it could not be made.
    };

    std::vector<Extra> m_apDancers;
    size_t m_nDancerStep = 0;
    uint32_t m_tDancerStep = 0;
};
