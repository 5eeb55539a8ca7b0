// The models of the 3D note board. They are modelled flat, facing up; the client stands them up.

#include "base/Format.h"
#include "sample/Modules.h"
#include "sample/model/MeshBuilder.h"
#include "sample/model/MotionBuilder.h"
#include "sample/notes/NoteArt.h"

using namespace Palette;

namespace {

const std::string kPack = "Datas\\3DNotes.bin";
constexpr float kModelSize = 24;

/// An arrow that points away from the viewer's side of the flat model, which is up once it stands.
CCanvas FlatArrow(Color color, double shine, bool outline) {
    CCanvas canvas({64, 64});
    Arrow(canvas, 28, 0).Stroke(kNight, 6).Stroke(outline ? Lighter(color, shine) : kWhite, 3);
    if (!outline) Arrow(canvas, 28, 0).Fill(Lighter(color, shine), color);
    return canvas;
}

CCanvas LongBody(Color color, double shine) {
    CCanvas canvas({32, 64});
    canvas.RoundRect({6, 0, 20, 64}, 0).Fill(WithAlpha(Lighter(color, shine), 200));
    return canvas;
}

CCanvas BoardPicture(bool fading) {
    constexpr int kWidth = 140, kHeight = 310;
    CCanvas canvas({kWidth, kHeight});
    canvas.RoundRect(canvas.Bounds(), 0).Fill(WithAlpha(kPanel, fading ? 120 : 190), WithAlpha(kPanel, 220));
    for (int line = 1; line < 4; ++line) canvas.RoundRect({kWidth * line / 4.0 - 1, 0, 2, kHeight}, 0).Fill(kViolet);
    canvas.RoundRect({0, 0, 3, kHeight}, 0).Fill(kViolet).RoundRect({kWidth - 3.0, 0, 3, kHeight}, 0).Fill(kViolet);
    return canvas;
}

}  // namespace

void AddNotes3D(CInstallation& game) {
    const auto add = [&](const std::string& name, Bytes bytes) { game.AddToPack(kPack, name, std::move(bytes)); };
    const Surface see{.texture = "notes_0.dds", .flags = MaterialFlag::kAlphaBlend};
    const CSkeletonBuilder skeleton;
    for (const char* name : {"notes.hrc", "fnotes.hrc", "long.hrc", "judgeline.hrc"}) add(name, skeleton.Write());

    add("notes.msh", CMeshBuilder().AddRigid(Shape::Floor(kModelSize, kModelSize), see).Write());
    add("judgeline.msh",
        CMeshBuilder()
            .AddRigid(Shape::Floor(kModelSize, kModelSize), {.texture = "judgeline_0.dds", .flags = see.flags})
            .Write());
    add("fnotes.msh", CMeshBuilder()
                          .AddRigid(Shape::Floor(kModelSize, kModelSize), {.texture = "fnotes.dds", .flags = see.flags})
                          .Write());
    add("long.msh",
        CMeshBuilder().AddLongNote(kModelSize * 0.6f, {.texture = "long_0_0.dds", .flags = see.flags}).Write());
    // Seen at 0.39 of the board's units: it spans the four lanes and the whole height in view.
    for (const auto& [name, fading] : {std::pair{"notes_board.msh", false}, std::pair{"notes_board2.msh", true}}) {
        const std::string picture =
            Format("%s.dds", std::string_view(name).substr(0, std::string_view(name).size() - 4));
        add(name, CMeshBuilder().AddRigid(Shape::Floor(280, 620), {.texture = picture, .flags = see.flags}).Write());
        add(picture, BoardPicture(fading).Encode(picture));
    }

    // Notes on the beat, on the eighths and on the sixteenths.
    const Color sets[][2] = {{kPink, kGold}, {kCyan, kViolet}, {kGreen, kOrange}};
    const char* setNames[] = {"notes_%d.dds", "notes1_%d.dds", "notes2_%d.dds"};
    for (size_t set = 0; set < std::size(sets); ++set) {
        for (int frame = 0; frame < 4; ++frame) {
            const std::string name = Format(setNames[set], frame);
            add(name, FlatArrow(sets[set][0], 0.15 * frame, false).Encode(name));
        }
    }
    for (int held = 0; held < 2; ++held) {
        for (int frame = 0; frame < 2; ++frame) {
            const std::string name = Format("long_%d_%d.dds", held, frame);
            add(name, LongBody(held ? kGold : kPink, 0.3 * frame).Encode(name));
        }
    }
    for (int frame = 0; frame < 3; ++frame) {
        const std::string name = Format("judgeline_%d.dds", frame);
        add(name, FlatArrow(kWhite, 0.2 * frame, true).Encode(name));
    }
    add("fnotes.dds",
        CCanvas({64, 64}).Polygon({{32, 4}, {60, 32}, {32, 60}, {4, 32}}).Fill(kGold).Encode("fnotes.dds"));

    // A judge line pokes once the way that it points; a special note turns for ever.
    add("judgeline.mot", CMotionBuilder::Bake(skeleton, 6, 6, [](float phase, auto bones) {
                             bones[0].shift = {0, 0, 3 * std::sin(phase * std::numbers::pi_v<float>)};
                         }).Write());
    add("fnotes.mot", CMotionBuilder::Bake(skeleton, 30, 8, [](float phase, auto bones) {
                          bones[0].turn = Quat::RotationAxis({0, 1, 0}, 2 * std::numbers::pi_v<float> * phase);
                      }).Write());
}
