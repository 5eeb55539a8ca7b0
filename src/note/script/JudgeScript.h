#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "base/Singleton.h"
#include "note/script/ScriptValue.h"

class CLuaScript;

/// The host of the open judge scripts, which their owners name by handles. A handle that is not open runs nothing and
/// gives zeros. Any thread.
class CJudgeScript final : public CSingleton<CJudgeScript> {
public:
    static constexpr int kNoHandle = -1;

    CJudgeScript();
    ~CJudgeScript();

    /// The lowest free handle, even if the text fails; kNoHandle if all are open.
    int LoadString(std::string_view text);
    void Close(int handle);
    ScriptResult Call(int handle, const char* function, const ScriptCallArgs& args);
    int GetGlobalInt(int handle, const char* name);

    /// Whether a script that wants to play by itself may do so: the chat's debug switch.
    std::function<bool()> m_isDebugOn = [] { return false; };

private:
    CLuaScript* Find(int handle) const;

    std::mutex m_mutex;
    std::array<std::unique_ptr<CLuaScript>, 256> m_scripts;
};
