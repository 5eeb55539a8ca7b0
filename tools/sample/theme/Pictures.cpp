/*
 * Writes painted pictures into a pack, either as separate image files or packed onto sheets with
 * three binary lists. For a folder, the looks are painted into one run of frames, Arrange gives
 * each frame a sheet and a place, and the lists refer to one another: ani points into ann by byte
 * offset, and ann into pid by sheet number. The run of frames therefore keeps its order from
 * painting to writing.
 */
#include "sample/theme/Pictures.h"

#include <bit>

#include "base/Gbk.h"

namespace {

constexpr int kSheetSide = 1024;
constexpr int kGap = 2;  // Keeps filtering from bleeding one picture into the next.
constexpr size_t kNameSize = 260;

struct Placement {
    const CCanvas* canvas;
    size_t sheet = 0;
    Point at;
};

/// Fills sheets row by row, tallest pictures first. Returns the sheets' sizes.
std::vector<Size> Arrange(std::vector<Placement>& placements) {
    std::vector<Placement*> order;
    for (Placement& placement : placements) order.push_back(&placement);
    // Sorts pointers, so that the placements themselves stay in the order of the frames, on which
    // the offsets in ani rely.
    std::ranges::stable_sort(order, std::greater{}, [](const Placement* p) { return p->canvas->GetSize().height; });

    std::vector<Size> sheets;
    Point next;
    for (Placement* placement : order) {
        const Size size = placement->canvas->GetSize();
        // A new row starts below all that the sheet holds: after a picture of 600x100, one of
        // 500x80 would end at 1102, so it goes to (0, 102).
        if (!sheets.empty() && next.x + size.width > kSheetSide) next = {0, sheets.back().height + kGap};
        if (sheets.empty() || next.y + size.height > kSheetSide) {
            sheets.emplace_back();
            next = {};
        }
        placement->sheet = sheets.size() - 1;
        placement->at = next;
        // The gap is left out here, so a row that ends exactly at 1024 does not push the sheet to
        // 2048 when its size is rounded up.
        sheets.back() = {std::max(sheets.back().width, next.x + size.width),
                         std::max(sheets.back().height, next.y + size.height)};
        next.x += size.width + kGap;
    }
    return sheets;
}

int PowerOfTwo(int atLeast) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(atLeast)));
}

}  // namespace

void AddPictureFile(CInstallation& game, const std::string& pack, const std::string& name,
                    const std::vector<CCanvas>& frames) {
    // Such a name takes the first frame alone, so `frames` must hold at least one.
    if (!Gbk::EndsWithNoCase(name, ".an")) return game.AddToPack(pack, name, frames.front().Encode(name));

    std::string list;
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string file = Format("%s_%d.png", name.substr(0, name.size() - 3), i);
        game.AddToPack(pack, file, frames[i].Encode(file));
        list += file.substr(Gbk::FindLast(file, '\\') + 1) + "\r\n";
    }
    game.AddToPack(pack, name, ToBytes(list));
}

void CPictureFolder::Write(CInstallation& game, const std::string& folder) const {
    // The bytes of one record in ann: 4 for the sheet, 16 for the rectangle and 1 for the last
    // byte. It has to change with the record written below.
    constexpr size_t kFrameSize = 21;
    CByteWriter pid, ani, ann;
    std::vector<CCanvas> frames;
    for (const auto& [name, look] : m_looks) {
        const std::vector<CCanvas> painted = Paint(look);
        ani.WriteFixedText(Gbk::ToLower(name), kNameSize);
        // Taken before this look's frames are appended, so it is the offset of the first of them:
        // after 5 earlier frames, 5 * 21 = 105.
        ani.U32(static_cast<uint32_t>(frames.size() * kFrameSize)).U32(static_cast<uint32_t>(painted.size()));
        frames.insert(frames.end(), painted.begin(), painted.end());
    }

    std::vector<Placement> placements;
    // Points into `frames`, which must not grow from here on.
    for (const CCanvas& frame : frames) placements.push_back({&frame});
    std::vector<CCanvas> sheets;
    for (const Size used : Arrange(placements))
        sheets.emplace_back(Size{PowerOfTwo(used.width), PowerOfTwo(used.height)});
    for (const auto& [canvas, sheet, at] : placements) {
        sheets[sheet].Draw(*canvas, at);
        const Size size = canvas->GetSize();
        ann.U32(static_cast<uint32_t>(sheet)).Write(Rect::FromSize(at.x, at.y, size.width, size.height)).U8(1);
    }
    for (size_t i = 0; i < sheets.size(); ++i) {
        const std::string file = Format("%ssheet%d.png", folder, i);
        game.AddToPack(kUiPack, file, sheets[i].Encode(file));
        pid.WriteFixedText(file, kNameSize);
    }
    game.AddToPack(kUiPack, folder + "pid.dat", pid.Take());
    game.AddToPack(kUiPack, folder + "ani.dat", ani.Take());
    game.AddToPack(kUiPack, folder + "ann.dat", ann.Take());
}
