#include "state/play/GameOverPictures.h"

#include "base/Geometry.h"
#include "note/field/NoteCamera.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/RenderStateBlockD3D.h"
#include "system/render/Sprite2D.h"

namespace {

constexpr std::string_view kPack = "Datas\\effect.bin", kFrames = "GAMEOVERMATCH\\gameover.an";
constexpr uint32_t kFrameMs = 300;
constexpr int kSound = 44;

}  // namespace

void CGameOverPictures::Load() {
    const CPackScope pack(kPack);
    m_frames = CFrameList(kFrames);
}

void CGameOverPictures::Start() {
    if (m_state != State::None) return;
    m_state = State::Running;
    m_nFrame = 0;
    m_nStamp = LocalTime().Now();
    PlaySE(kSound);
}

bool CGameOverPictures::Step() {
    if (m_state != State::Running) return false;
    // Without pictures there is nothing to wait for.
    if (m_frames.Count() > 0) {
        const uint32_t now = LocalTime().Now();
        if (now - m_nStamp < kFrameMs) return false;
        m_nStamp = now;
        if (++m_nFrame < m_frames.Count()) return false;
    }
    m_state = State::Done;
    return true;
}

void CGameOverPictures::Render() const {
    if (m_state != State::Running) return;
    // On the board's plane, whether or not the board was drawn before them.
    const CRenderStateScope states;
    const CViewScope view;
    SetNote2DProjection();
    const TextureHandle frame = m_frames[m_nFrame];
    const Size size = SizeOf(frame);
    const CPicSprite sprite;
    sprite.DrawPicture(static_cast<float>(kScreenWidth / 2 - size.width / 2),
                       static_cast<float>(kScreenHeight / 2 - size.height / 2), frame);
}
