/*
 * Converts between the three list files and pictures made of frames. The ani records hold an
 * offset and a count that lead to each picture's frames in ann, and a frame names its texture by
 * its place in pid.
 */
#include "system/render/PictureLists.h"

#include "base/Gbk.h"

namespace {

constexpr size_t kNameSize = 260;
// The name, then the offset and the frame count, 4 bytes each.
constexpr size_t kPictureSize = kNameSize + 8;
// Texture index 4, rectangle 16, flag 1.
constexpr size_t kFrameSize = 21;

}  // namespace

PictureLists ReadPictureLists(const PictureListFiles& files) {
    PictureLists lists;
    for (CByteReader pid(files.pid); pid.Remaining() >= kNameSize;)
        lists.textures.push_back(pid.ReadFixedText(kNameSize));

    CByteReader ann(files.ann);
    for (CByteReader ani(files.ani); ani.Remaining() >= kPictureSize;) {
        PictureLists::Picture& picture = lists.pictures.emplace_back();
        picture.name = ani.ReadFixedText(kNameSize);
        // The offset is in bytes from the start of ann, so pictures need not follow the order of
        // their frames.
        ann.Seek(ani.U32());
        for (size_t left = ann.CheckCount(ani.U32(), kFrameSize); left > 0; --left) {
            const PictureLists::Frame frame{ann.U32(), ann.Read<Rect>(), ann.Read<bool>()};
            if (frame.texture < lists.textures.size()) picture.frames.push_back(frame);
        }
    }
    return lists;
}

std::vector<std::string> ReadPictureNames(ByteView ani) {
    std::vector<std::string> names;
    for (CByteReader reader(ani); reader.Remaining() >= kPictureSize; reader.Skip(kPictureSize - kNameSize))
        names.push_back(reader.ReadFixedText(kNameSize));
    return names;
}

PictureListFiles WritePictureLists(const PictureLists& lists) {
    CByteWriter pid, ani, ann;
    for (const std::string& texture : lists.textures) pid.WriteFixedText(texture, kNameSize);
    for (const PictureLists::Picture& picture : lists.pictures) {
        ani.WriteFixedText(Gbk::ToLower(picture.name), kNameSize);
        // Taken before this picture's frames are written, so it is where they begin: after one
        // picture with 2 frames it is 42.
        ani.U32(static_cast<uint32_t>(ann.Size())).U32(static_cast<uint32_t>(picture.frames.size()));
        for (const PictureLists::Frame& frame : picture.frames)
            ann.U32(frame.texture).Write(frame.rect).U8(frame.hasRect);
    }
    return {pid.Take(), ani.Take(), ann.Take()};
}
