#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// What a resource's parser knows about the load beside the file's bytes.
struct ResourceLoad {
    std::string directory;  ///< Of the file, with its separator: a model finds its textures beside itself.
    bool longNote = false;  ///< The mesh is to be stretched to `length`.
    float length = 0;
};

/// Base of skeletons, motions and meshes. Holders share one through std::shared_ptr.
class IResource {
public:
    virtual ~IResource() = default;

    /// Reads `path` through the calling thread's pack. False if it is absent, or damaged (which is logged); the object
    /// is then to be thrown away.
    bool LoadFromFile(std::string_view path);
    /// The same for the variant of a mesh that is stretched to the length of a long note.
    bool LoadLongNote(std::string_view path, float length);

protected:
    /// Throws if the bytes are damaged.
    virtual void Parse(std::span<const uint8_t> bytes, const ResourceLoad& load) = 0;
    virtual void PostLoad() {}

private:
    bool Load(const char* function, std::string_view path, const ResourceLoad& load);
};
