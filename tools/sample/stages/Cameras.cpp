#include "system/render/CameraSets.h"

#include <map>

#include "base/Format.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/model/CameraWriter.h"

namespace {

/// Where a camera is on its way round a point: degrees from the front, distance, and height.
struct Orbit {
    float degrees, distance, height;
    Vec3 target;
};

struct Shot {
    std::string_view name;
    int durationMs;
    Orbit from, to;
    bool relative = false;
};

/// Six dancers stand up to 100 to each side and 50 back, each with a pet up to 30 to its left or before it. The
/// key-sequence screen lays its rows over the middle of the screen's lower part and its chat over the lower left, so
/// every shot keeps all of them, feet and pets included, above the rows' top edge (y 371): it looks across the floor
/// from low, or down at a point under it from high, and keeps back far enough that a full room fits. A lone dancer's
/// name stays below the banners at the top.
constexpr Vec3 kGroup{0, 8, 25};
/// The shots that follow the own dancer are relative: the dancer stands at the origin plus the camera offset.
constexpr Vec3 kDancer{0, 10, 0};
/// A stage match plays its board at the left edge, up to x 290, and its panels from x 540. Its cameras follow the own
/// dancer, who stands at the middle of what the two leave, and keep far enough back that the dancer beside them (25 to
/// the side and 50 before or behind) stands in it too.
constexpr Vec3 kStageDancer{-6, 16, 0};

constexpr Shot kShots[] = {
    {"opening", 4500, {-28, 470, 210, {0, -80, 120}}, {0, 265, 24, kGroup}},
    {"front", 6000, {0, 265, 24, kGroup}, {0, 255, 24, kGroup}},
    {"across", 7000, {-24, 310, 24, kGroup}, {24, 310, 24, kGroup}},
    {"low", 6000, {16, 275, 20, kGroup}, {-10, 280, 26, {0, 10, 25}}},
    {"crane", 6000, {30, 320, 140, {0, -30, 25}}, {6, 255, 24, kGroup}},
    {"near", 6000, {-18, 255, 26, kGroup}, {14, 250, 24, kGroup}},
    {"solo", 5000, {-22, 235, 24, kDancer}, {18, 235, 24, kDancer}, true},
    {"hero", 4000, {26, 235, 20, kDancer}, {-8, 235, 24, kDancer}, true},
    {"stage-front", 6000, {0, 350, 62, {-6, 18, 0}}, {0, 320, 56, kStageDancer}, true},
    {"stage-across", 7000, {-10, 340, 66, kStageDancer}, {10, 340, 66, {-6, 14, 0}}, true},
    // A couple's photo: a slow push in on the pair at the middle of the stage, and the view from the side.
    {"Couple\\TakePhoto", 5000, {0, 190, 60, {0, 40, 0}}, {0, 120, 45, {0, 42, 0}}},
    {"Couple\\lovertest", 5000, {-40, 150, 50, {0, 40, 10}}, {-20, 125, 45, {0, 42, 10}}},
};

using ShotList = std::vector<std::string_view>;

/// After an intro the first shot of a set is left out, so each stage's set begins with the opening.
ShotList ShotsOfSet(std::string_view set) {
    const std::map<std::string_view, ShotList> special = {
        {"1.cdt", {"opening", "near", "solo", "low", "hero", "front"}},
        {"lovers.cdt", {"opening", "near", "low", "front"}},
        {"lovers2.cdt", {"opening", "near", "across", "low"}},
        {"showtime.cdt", {"hero", "solo"}},
        {"ItemED.cdt", {"near"}},
        {"luoma_3.cdt", {"stage-front", "stage-across"}},
        {"luoma_6.cdt", {"stage-front", "stage-across"}},
        {"cairen3.cdt", {"near", "low"}},
        {"cairen6yi.cdt", {"front", "low"}},
        {"cairentexie.cdt", {"solo", "hero"}},
        {"cam1.cdt", {"opening"}},
        {"cam2.cdt", {"opening"}},
        {"cam_cj.cdt", {"crane"}},
        {kItemOpeningCameraSet, {"opening"}},
        {kPetIntroCameraSet, {"opening"}},
    };
    const auto found = special.find(set);
    return found != special.end() ? found->second : ShotList{"opening", "front", "across", "low", "crane"};
}

float Ease(float phase) {
    return phase * phase * (3 - 2 * phase);
}

Bytes WriteShot(const Shot& shot) {
    return WriteCameraPath(shot.durationMs, [&shot](float phase) {
        const float t = Ease(phase);
        const float angle = ToRadians(Lerp(shot.from.degrees, shot.to.degrees, t));
        const float distance = Lerp(shot.from.distance, shot.to.distance, t);
        const Vec3 target = Lerp(shot.from.target, shot.to.target, t);
        return CameraKey{{target.x + distance * std::sin(angle), Lerp(shot.from.height, shot.to.height, t),
                          target.z - distance * std::cos(angle)},
                         target};
    });
}

/// The views between which single flights go, by the words of their sets' names.
const std::map<std::string_view, CameraKey>& Views() {
    constexpr CameraKey kShop{{-107, 11, -82}, {-139, 38, 12}}, kFamily{{170, 105, 106}, {237, 135, 248}};
    constexpr CameraKey kHome{{61, 10, -208}, {178, 44, -103}}, kRanking{{45, 44, -9}, {114, 69, 133}};
    static const std::map<std::string_view, CameraKey> views = {
        {"q", {{-180, 254, -604}, {-98, 194, -237}}},
        {"avatar", kShop},
        {"avater", kShop},
        {"family", kFamily},
        {"fam", kFamily},
        {"home", kHome},
        {"myhome", kHome},
        {"ranking", kRanking},
        {"rank", kRanking},
        {"dance", {{-22, 258, -145}, {5, 255, 7}}},
        {"wedding", {{-174, 31, -168}, {-226, 46, -86}}},
        {"playzone", {{-112, 31, 78}, {-47, 57, 222}}},
    };
    return views;
}

struct Flight {
    CameraKey from, to;
    float hop = 0;  ///< How far it rises on the way, to clear the roofs.
};

std::optional<Flight> FlightOfSet(std::string_view set) {
    const std::string_view stem = set.substr(0, set.rfind('.'));
    const CameraKey& square = Views().at("q");
    if (stem == "quanjing") return Flight{{{-193, 508, -674}, {-84, 274, -184}}, square};
    if (stem == "quanjing1") return Flight{square, {{-146, 572, -599}, {-62, 358, -200}}};

    const auto pan = [](char side) {
        const float x = side == 'l' ? -200.0f : side == 'r' ? 200.0f : 0.0f;
        return CameraKey{{x, 100, -560}, {x, 60, 400}};
    };
    if (stem == "cam_lm" || stem == "cam_ml" || stem == "cam_mr" || stem == "cam_rm")
        return Flight{pan(stem[4]), pan(stem[5])};

    const size_t gap = stem.find('_');
    const auto from = Views().find(stem.substr(0, gap));
    const auto to = Views().find(stem.substr(gap + 1));
    if (from == Views().end() || to == Views().end()) return std::nullopt;
    return Flight{from->second, to->second, 45};
}

Bytes WriteFlight(const Flight& flight) {
    constexpr int kFlightMs = 1200;
    return WriteCameraPath(kFlightMs, [&flight](float phase) {
        const float t = Ease(phase);
        const Vec3 rise{0, flight.hop * 4 * t * (1 - t), 0};
        return CameraKey{Lerp(flight.from.eye, flight.to.eye, t) + rise,
                         Lerp(flight.from.target, flight.to.target, t) + rise};
    });
}

}  // namespace

void AddCameraSets(CInstallation& game) {
    const std::string pack(kCameraPack);
    std::map<std::string_view, CameraSetEntry> shots;
    for (const Shot& shot : kShots) {
        shots[shot.name] = {Format("%s.cv", shot.name), shot.relative};
        game.AddToPack(pack, shots[shot.name].file, WriteShot(shot));
    }

    std::vector<std::string_view> sets{kItemOpeningCameraSet, kPetIntroCameraSet};
    sets.insert(sets.end(), std::begin(kCameraSetNames), std::end(kCameraSetNames));
    for (const std::string_view set : sets) {
        if (game.IsInPack(pack, std::string(set))) continue;
        std::vector<CameraSetEntry> cameras;
        if (const auto flight = FlightOfSet(set)) {
            cameras.push_back({Format("%s.cv", set.substr(0, set.rfind('.')))});
            game.AddToPack(pack, cameras.back().file, WriteFlight(*flight));
        } else {
            for (const std::string_view name : ShotsOfSet(set)) cameras.push_back(shots.at(name));
        }
        game.AddToPack(pack, std::string(set), WriteCameraSet(cameras));
    }
}
