/*
 * Maps a star's state to its list label and colour; the texts are literals, so the returned views
 * stay valid.
 */
#include "dialog/star/StarStates.h"

StarStateLook GetStarStateLook(StarState state) {
    switch (state) {
    case StarState::Idle: return {"空闲", Argb(255, 0, 150, 255)};
    case StarState::Studying: return {"学习", Argb(255, 142, 255, 103)};
    case StarState::Producing: return {"录制", Argb(255, 255, 90, 0)};
    case StarState::OnTheStreet: return {"show", Argb(255, 255, 105, 250)};
    }
    return {};
}
