/*
 * Keeps the IScreens instances as a stack, with g_standBy at the bottom.
 */
#include "system/Screens.h"

namespace {

IScreens* g_pScreens = nullptr;

struct CStandBy final : IScreens {
} g_standBy;

}  // namespace

IScreens& IScreens::Get() {
    return *g_pScreens;
}

IScreens::IScreens() : m_pOuter(g_pScreens) {
    g_pScreens = this;
}

IScreens::~IScreens() {
    // Correct only if instances are destroyed newest first.
    g_pScreens = m_pOuter;
}
