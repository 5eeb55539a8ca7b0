/*
 * Reads a resource through the selected pack and passes its bytes to Parse, then PostLoad.
 */
#include "system/files/Resource.h"

#include "base/Log.h"
#include "system/files/Pack.h"

bool IResource::LoadFromFile(std::string_view path) {
    return Load("IResource::LoadFromFile", path, {.directory = ExtractDirectory(path)});
}

bool IResource::LoadLongNote(std::string_view path, float length) {
    return Load("IResource::LoadLongNote", path,
                {.directory = ExtractDirectory(path), .longNote = true, .length = length});
}

bool IResource::Load(const char* function, std::string_view path, const ResourceLoad& load) {
    const auto bytes = ReadPackFile(path);
    // ReadPackFile has already logged the reason.
    if (!bytes) return false;
    // A standard exception from either step becomes a logged false; PostLoad runs only after Parse
    // has returned normally.
    try {
        Parse(*bytes, load);
        PostLoad();
        return true;
    } catch (const std::exception& error) {
        LogError(function, "%s: %s", error.what(), path);
        return false;
    }
}
