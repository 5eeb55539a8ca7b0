#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Geometry.h"

/// What the three list files of a UI picture folder say (docs/formats/pictures.md).
struct PictureLists {
    struct Frame {
        uint32_t texture = 0;  ///< An index into `textures`.
        Rect rect;
        bool hasRect = false;  ///< False: the whole image.
    };
    struct Picture {
        std::string name;  ///< With its folder: "login\\ok.an".
        std::vector<Frame> frames;
    };

    std::vector<std::string> textures;  ///< File names in the UI pack.
    std::vector<Picture> pictures;
};

struct PictureListFiles {
    Bytes pid, ani, ann;
};

/// Frames that name no texture are left out. Throws CBadInput if a picture's frames lie outside ann.dat.
PictureLists ReadPictureLists(const PictureListFiles& files);
std::vector<std::string> ReadPictureNames(ByteView ani);
PictureListFiles WritePictureLists(const PictureLists& lists);
