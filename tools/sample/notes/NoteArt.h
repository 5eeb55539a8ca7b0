#pragma once

#include <numbers>
#include <string>
#include <vector>

#include "base/Format.h"
#include "sample/Installation.h"
#include "sample/theme/Looks.h"
#include "sample/theme/Pictures.h"

/// How a lane looks: its colour, and the way its arrow points in degrees clockwise from up.
struct LaneLook {
    Color color;
    double angle;
};
inline const std::vector<LaneLook> kFourLanes = {
    {Palette::kPink, 270}, {Palette::kCyan, 180}, {Palette::kGreen, 0}, {Palette::kGold, 90}};
inline const std::vector<LaneLook> kSixLanes = {{Palette::kPink, 270}, {Palette::kViolet, 315}, {Palette::kCyan, 180},
                                                {Palette::kGreen, 0},  {Palette::kOrange, 45},  {Palette::kGold, 90}};
inline const std::vector<LaneLook> kSevenLanes = {{Palette::kPink, 0}, {Palette::kCyan, 0}, {Palette::kPink, 0},
                                                  {Palette::kGold, 0}, {Palette::kPink, 0}, {Palette::kCyan, 0},
                                                  {Palette::kPink, 0}};

inline const std::string kNotePack = "Datas\\NoteImage.bin";
constexpr Size kNoteSize{100, 92};

/// `paint(canvas, frame)` draws each.
template <class Painter>
std::vector<CCanvas> PaintFrames(int count, Size size, const Painter& paint) {
    std::vector<CCanvas> frames;
    for (int frame = 0; frame < count; ++frame) paint(frames.emplace_back(size), frame);
    return frames;
}

/// Outlined, so that it can be read over anything.
inline CCanvas Lettering(Size size, const std::string& text, Color color) {
    CCanvas canvas(size);
    canvas.Text(text, canvas.Bounds().Inset(4), size.height * 0.75)
        .Stroke(Palette::kNight, 6)
        .Fill(Lighter(color, 0.7), color);
    return canvas;
}

/// An arrow about the middle of the canvas, pointing `angle` degrees clockwise from up; fill or stroke it.
inline CCanvas& Arrow(CCanvas& canvas, double radius, double angle) {
    cairo_t* cairo = canvas.Cairo();
    cairo_save(cairo);
    cairo_translate(cairo, canvas.Bounds().MidX(), canvas.Bounds().MidY());
    cairo_rotate(cairo, angle * std::numbers::pi / 180);
    cairo_scale(cairo, radius, radius);
    canvas.Polygon({{0, -1}, {0.95, 0.05}, {0.42, 0.05}, {0.42, 0.92}, {-0.42, 0.92}, {-0.42, 0.05}, {-0.95, 0.05}});
    cairo_restore(cairo);
    return canvas;
}

inline void AddNotePicture(CInstallation& game, const std::string& name, const CCanvas& picture) {
    AddPictureFile(game, kNotePack, name, {picture});
}

/// A frame list whose entries are set one by one. Those that are never set repeat the first.
class CSparseList {
public:
    CSparseList(CInstallation& game, std::string name) : m_game(game), m_strName(std::move(name)) {}

    void Set(size_t index, const CCanvas& picture, size_t count = 1) {
        const std::string file = Format("%s_%d.png", m_strName, index);
        AddNotePicture(m_game, file, picture);
        m_files.resize(std::max(m_files.size(), index + count));
        std::fill_n(m_files.begin() + static_cast<ptrdiff_t>(index), count, file);
    }
    /// Gives the list's line for a skin.
    std::string Write() const {
        std::string list;
        for (const std::string& file : m_files) list += (file.empty() ? m_files.front() : file) + "\r\n";
        m_game.AddToPack(kNotePack, m_strName + ".an", ToBytes(list));
        return m_strName + ".an\r\n";
    }

private:
    CInstallation& m_game;
    std::string m_strName;
    std::vector<std::string> m_files;
};

/// One skin under each of its names.
inline void WriteSkin(CInstallation& game, const std::vector<std::string>& names,
                      const std::vector<const CSparseList*>& sets) {
    std::string lines;
    for (const CSparseList* set : sets) lines += set->Write();
    for (const std::string& name : names) game.AddToPack(kNotePack, name, ToBytes(lines));
}

/// ModeImages.cpp
void AddModeImages(CInstallation& game);
