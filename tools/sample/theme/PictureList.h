#pragma once

#include <string>
#include <vector>

#include "sample/theme/Looks.h"

struct ListedPicture {
    std::string name;  ///< GBK, as the list gives it.
    Look look;
    bool asFile = false;
};

/// Reads a pictures.txt (UTF-8), with its ranges of names spelled out.
std::vector<ListedPicture> ReadPictureList(const std::string& text);

/// "24x32"
Size ParseSize(std::string_view text);
