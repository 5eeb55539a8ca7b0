#pragma once

#include <string>

#include "sample/theme/Pictures.h"

/// Turns a hand-written layout (UTF-8) into the one that the game reads (GBK): gives each control the theme's pictures
/// and text colour where the layout names none, and adds those pictures to `folders`. `folder` is the layout's own.
std::string DressLayout(const std::string& source, const std::string& folder, PictureFolders& folders,
                        const std::filesystem::path& fragments);
