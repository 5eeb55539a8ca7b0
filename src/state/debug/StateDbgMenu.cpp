/*
 * Runs a menu over a fixed table of lines, each of which pairs a control of the layout with a
 * screen. The selection is an index into that table, and Select marks it by hanging the arrow
 * under the chosen line's control.
 */
#include "state/debug/StateDbgMenu.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"

namespace {

struct Line {
    const char* control;
    StateId target;
};

// Up and Down follow this order. A line whose target is None can be selected, but Enter does
// nothing there.
constexpr std::array<Line, 5> kLines = {{
    {"game", StateId::Login},
    {"avatar", StateId::AvatarView},
    {"scene", StateId::None},
    {"sound", StateId::Note},
    {"effect", StateId::SceneTest},
}};

}  // namespace

void CStateDbgMenu::Initialize() {
    const CPackScope pack("Datas\\UI.bin");
    CQelUIMgr::Get().LoadScreenLayout("Datas\\UI\\dbgmenu.xml");
    m_arrow = Find("arrow");
    Select(0);
}

void CStateDbgMenu::MainStep() {
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    if (input.IsKeyDown(kKeyUp)) Select(m_nSelection - 1);
    else if (input.IsKeyDown(kKeyDown)) Select(m_nSelection + 1);

    const StateId target = kLines[m_nSelection].target;
    if (input.IsKeyDown(kKeyEnter) && target != StateId::None) IScreens::Get().RequestState(target);
}

void CStateDbgMenu::Select(int line) {
    m_nSelection = std::clamp(line, 0, static_cast<int>(kLines.size()) - 1);
    Ctl2D::CCtlBase* control = Find(kLines[m_nSelection].control).Get();
    if (control && m_arrow) control->AddChild(*m_arrow.Get());
}
