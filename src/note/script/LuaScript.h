#pragma once

#include <chrono>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "note/script/ScriptValue.h"

struct lua_State;

/// What a script has left of its allowance.
struct ScriptBudget {
    size_t bytesHeld = 0;
    size_t bytesTakenInCall = 0;
    double stepsLeft = 0;
    std::chrono::steady_clock::time_point deadline;
};

/// A Lua state for code that is not trusted: source text only, no way to files or the system, and limits on its memory
/// and on the steps and the time of every call. Whatever fails is logged, once for each function. One thread at a time.
class CLuaScript {
public:
    CLuaScript();
    ~CLuaScript();
    CLuaScript(const CLuaScript&) = delete;
    CLuaScript& operator=(const CLuaScript&) = delete;

    void Register(const char* name, int (*function)(lua_State*));
    bool DoString(std::string_view text);
    ScriptResult CallFunction(const char* name, const ScriptCallArgs& args);
    ScriptValue GetGlobal(const char* name);

private:
    /// Lua leaves `body` by a long jump when it fails, so nothing in it may need a destructor.
    template <class Body>
    bool Protect(const char* what, Body body);

    ScriptBudget m_budget;
    lua_State* m_pState;
    std::set<std::string> m_reported;
};
