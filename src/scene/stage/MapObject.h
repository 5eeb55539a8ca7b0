#pragma once

#include <cstdint>
#include <memory>

class CSceneNode;
class CStageScene;
enum class MapObjectKind;

/// Gives a scene its light and whatever its row cannot say as data. The base does nothing. It goes before its scene.
class CMapObject {
public:
    virtual ~CMapObject() = default;

    /// Once, with the scene's pack selected.
    virtual void Attach(CSceneNode&) {}
    virtual void Update() {}
    /// While a play screen draws.
    virtual void LateUpdate() {}
    /// Only a love house has furniture effects.
    virtual void SetFurniture(int32_t /*itemCode*/) {}
};

std::unique_ptr<CMapObject> CreateMapObject(MapObjectKind kind, const CStageScene& scene);
