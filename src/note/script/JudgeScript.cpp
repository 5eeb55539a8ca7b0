/*
 * Keeps the open scripts in an array whose index is the handle, and runs their functions under one
 * mutex, so calls from different threads wait for each other. Loading happens outside that mutex.
 * Two functions offered to the scripts add key presses to the key mapper's events, and a
 * thread-local flag that Call raises around a script's run decides whether they have an effect.
 */
#include "note/script/JudgeScript.h"

#include <algorithm>
#include <cmath>
#include <lua.hpp>

#include "note/script/LuaScript.h"
#include "platform/Clock.h"
#include "platform/InputEvent.h"
#include "system/input/KeyMapper.h"

namespace {

/// Set while a loaded script is called. One that is still loading may be on a loader thread, and presses no keys.
thread_local bool t_mayPressKeys = false;

void PressKey(uint32_t code, uint32_t time) {
    constexpr size_t kMaxEventsInFrame = 256;
    CKeyMapper* mapper = t_mayPressKeys ? CKeyMapper::TryGet() : nullptr;
    if (mapper && mapper->GetEvents().size() < kMaxEventsInFrame)
        mapper->GetEvents().push_back(UIEvent::ForKey(true, code, 0, time));
}

int InputTestMode0(lua_State* lua) {
    // Indexed by the script's key number: 8 is keypad 8 and 12 is S. The gaps hold 0, which is
    // still sent as a press with code 0.
    constexpr std::array<uint8_t, 19> kCodes = {0,        kKeyPad1, kKeyPad2, kKeyPad3, kKeyPad4, 0,     kKeyPad6,
                                                kKeyPad7, kKeyPad8, kKeyPad9, 0,        0,        kKeyS, 0,
                                                kKeyA,    0,        kKeyD,    0,        kKeyW};
    // Clamped first, as casting a double outside the target's range is undefined. The inner fmax
    // also turns a NaN into 0.
    const double time = std::fmin(std::fmax(lua_tonumber(lua, 1), 0), UINT32_MAX);
    // A negative number becomes a huge size_t, so the one bounds check below covers both ends.
    const auto key = static_cast<size_t>(ScriptValue{lua_tonumber(lua, 2)}.Truncated());
    PressKey(key < kCodes.size() ? kCodes[key] : 0, static_cast<uint32_t>(time));
    return 0;
}

int InputTestMode1(lua_State*) {
    PressKey(kKeySpace, Clock::Now());
    return 0;
}

}  // namespace

CJudgeScript::CJudgeScript() = default;
CJudgeScript::~CJudgeScript() = default;

int CJudgeScript::LoadString(std::string_view text) {
    auto script = std::make_unique<CLuaScript>();
    script->Register("InputTestMode0", InputTestMode0);
    script->Register("InputTestMode1", InputTestMode1);
    // Runs before the lock is taken, so a slow text does not hold up other threads' calls. The
    // result is not looked at: a text that fails still gets a slot.
    script->DoString(text);

    const std::lock_guard lock(m_mutex);
    const auto place = std::find(m_scripts.begin(), m_scripts.end(), nullptr);
    if (place == m_scripts.end()) return kNoHandle;
    *place = std::move(script);
    return static_cast<int>(place - m_scripts.begin());
}

void CJudgeScript::Close(int handle) {
    const std::lock_guard lock(m_mutex);
    if (Find(handle)) m_scripts[handle].reset();
}

ScriptResult CJudgeScript::Call(int handle, const char* function, const ScriptCallArgs& args) {
    // Held for the whole run of the script. The mutex is not recursive, so a function registered
    // with a script must not call back into this host.
    const std::lock_guard lock(m_mutex);
    CLuaScript* script = Find(handle);
    if (!script) return {};
    // IsAutoPlay is the last step of loading.
    t_mayPressKeys = std::string_view(function) != "IsAutoPlay";
    const ScriptResult result = script->CallFunction(function, args);
    t_mayPressKeys = false;
    return result;
}

int CJudgeScript::GetGlobalInt(int handle, const char* name) {
    const std::lock_guard lock(m_mutex);
    CLuaScript* script = Find(handle);
    return script ? script->GetGlobal(name).Rounded() : 0;
}

CLuaScript* CJudgeScript::Find(int handle) const {
    // The cast makes kNoHandle a huge index, which fails the check. Call this with m_mutex held,
    // and use the pointer only while holding it, since Close may destroy the script afterwards.
    return static_cast<size_t>(handle) < m_scripts.size() ? m_scripts[handle].get() : nullptr;
}
