#pragma once

#include "note/field/Distortion.h"
#include "note/field/NoteSkin.h"
#include "note/play/NotePlay.h"
#include "system/render/Sprite2D.h"

/// What every layer of a note field is drawn from, for one frame. Drawing changes nothing, and its animations follow
/// from `now`.
struct FieldFrame {
    const NotePlay& play;
    const NoteSetup& setup;
    const BoardPictures& pictures;
    const CNoteSkin& skin;
    const CPicSprite& sprite;
    uint32_t now;
    ActiveItem item;

    bool IsUp() const { return setup.direction == NoteDirection::Up; }
    /// Which of `count` pictures, each shown for `period` ms, is due.
    int Phase(uint32_t period, uint32_t count) const { return static_cast<int>(now / period % count); }
    int NotePhase() const { return Phase(setup.playMode == PlayMode::Kelpo ? 100 : 200, 4); }

    void Draw(Point at, TextureHandle picture, const std::optional<Rect>& source = {}, Color color = kWhite,
              const Matrix& corners = {}) const {
        sprite.DrawPictureTransformed(static_cast<float>(at.x), static_cast<float>(at.y), picture, source,
                                      AllCorners(color), corners);
    }
};

/// The widths of the Kelpo board's lanes.
constexpr std::array<int, kLaneCount> kKelpoLaneWidth = {28, 22, 28, 32, 28, 22, 28};
