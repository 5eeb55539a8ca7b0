/*
 * Runs Lua source under limits on memory, steps and time. Entry into the state after its creation
 * goes through Protect, which refills the allowance for one call, sets the count hook and catches
 * errors. The allocator charges memory, while the hook and the wrapped library functions charge
 * steps, to one ScriptBudget that they reach through the allocator's context pointer. The
 * constructor removes or wraps library functions before a script's text can run.
 */
#include "note/script/LuaScript.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <lua.hpp>

#include "base/Error.h"

namespace {

constexpr size_t kMaxBytesHeld = 16 << 20;
// Counts growth only and is not lowered by freeing, so it also bounds a script that keeps making
// garbage: 256 blocks of 256 KB use it up.
constexpr size_t kMaxBytesInCall = 64 << 20;
// Comparing or converting a string takes time in proportion to its length and counts as one step, so no string, nor
// any other block, may be long; and the hook comes often and also looks at the time.
constexpr size_t kMaxBlockSize = 256 << 10;
constexpr double kMaxSteps = 2'000'000;
constexpr int kStepsPerHook = 100;
constexpr auto kMaxCallTime = std::chrono::milliseconds(100);
constexpr size_t kMaxPatternSize = 200;
constexpr double kComparedBytesPerStep = 16;

// Follows Lua's allocator contract: size 0 frees, and null reports a failure, which Lua raises as
// a memory error. The limits apply to growth only. They are compared by subtraction, which cannot
// wrap because neither total ever passes its limit.
void* Allocate(void* context, void* block, size_t oldSize, size_t newSize) {
    auto& budget = *static_cast<ScriptBudget*>(context);
    if (newSize > oldSize) {
        const size_t growth = newSize - oldSize;
        if (newSize > kMaxBlockSize || growth > kMaxBytesHeld - budget.bytesHeld ||
            growth > kMaxBytesInCall - budget.bytesTakenInCall)
            return nullptr;
        budget.bytesTakenInCall += growth;
    }
    void* moved = nullptr;
    if (newSize == 0) std::free(block);
    else moved = std::realloc(block, newSize);
    // For a shrinking block the unsigned difference wraps, and the addition wraps back: 100 held,
    // with a block going from 40 to 10, gives 70.
    if (moved || newSize == 0) budget.bytesHeld += newSize - oldSize;
    return moved;
}

void CountSteps(lua_State* lua, lua_Debug*);

void Spend(lua_State* lua, double steps) {
    void* context = nullptr;
    lua_getallocf(lua, &context);
    auto& budget = *static_cast<ScriptBudget*>(context);
    // An infinite cost leaves minus infinity here, so later charges in the same call fail as well.
    if ((budget.stepsLeft -= steps) >= 0 && std::chrono::steady_clock::now() < budget.deadline) return;
    // From here on every instruction fails, so that the script cannot catch the error and carry on.
    lua_sethook(lua, CountSteps, LUA_MASKCOUNT, 1);
    luaL_error(lua, "the script takes too long");
}

void CountSteps(lua_State* lua, lua_Debug*) {
    Spend(lua, kStepsPerHook);
}

// The hook sees nothing of the loops inside the libraries, so the functions that have long ones pay in advance.

double PatternCost(lua_State* lua) {
    size_t textSize = 0, patternSize = 0;
    luaL_checklstring(lua, 1, &textSize);
    const char* pattern = luaL_checklstring(lua, 2, &patternSize);
    if (patternSize > kMaxPatternSize) return HUGE_VAL;
    // A deliberately high estimate of the backtracking. For 99 bytes of text and two repeats it is
    // 100 * 100 * 100 = 1,000,000 steps, half of a call's allowance; a third repeat goes beyond
    // it. Escaped characters such as %- are charged like repeats.
    double cost = static_cast<double>(textSize + 1);
    for (const char c : std::string_view(pattern, patternSize)) {
        if (c == '*' || c == '+' || c == '-') cost *= static_cast<double>(textSize + 1);
        else if (c == '?') cost *= 2;
    }
    return cost;
}

double RepeatCost(lua_State* lua) {
    return std::fmax(0, std::fabs(lua_tonumber(lua, 2)));
}

double InsertCost(lua_State* lua) {
    // Appending moves nothing and is free. With a position, the charge is the position plus the
    // table's length, so inserting at 1 into 1000 entries costs 1001.
    return lua_gettop(lua) > 2 ? RepeatCost(lua) + lua_objlen(lua, 1) : 0;
}

double SizeCost(lua_State* lua) {
    return static_cast<double>(lua_objlen(lua, 1));
}

template <double (*Cost)(lua_State*)>
int CallMetered(lua_State* lua) {
    // Pays before the work starts. Then the original function, kept as the upvalue, is slid under
    // the arguments and called with them unchanged, and all its results are passed on.
    Spend(lua, Cost(lua));
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

double StringBytes(lua_State* lua, int index) {
    // The type is checked first because lua_objlen turns a number into a string in place, and
    // LessMetered would then compare text.
    return lua_type(lua, index) == LUA_TSTRING ? static_cast<double>(lua_objlen(lua, index)) : 0;
}

/// The order that table.sort uses by default, paid for by the bytes it compares.
int LessMetered(lua_State* lua) {
    Spend(lua, (StringBytes(lua, 1) + StringBytes(lua, 2)) / kComparedBytesPerStep);
    lua_pushboolean(lua, lua_lessthan(lua, 1, 2));
    return 1;
}

int SortMetered(lua_State* lua) {
    // Without a comparison function, sort would compare long strings unseen by the hook, so
    // LessMetered is supplied. Cutting the stack to one entry drops an explicit nil and puts the
    // function in second place.
    if (lua_isnoneornil(lua, 2)) {
        lua_settop(lua, 1);
        lua_pushcfunction(lua, LessMetered);
    }
    return CallMetered<SizeCost>(lua);
}

/// The replacement has the function that it replaces as its upvalue; null removes the function.
void Replace(lua_State* lua, const char* library, const char* name, lua_CFunction replacement) {
    lua_getglobal(lua, library);
    if (replacement) {
        lua_getfield(lua, -1, name);
        lua_pushcclosure(lua, replacement, 1);
    } else {
        lua_pushnil(lua);
    }
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

void OpenLibraries(lua_State* lua) {
    for (const lua_CFunction open : {luaopen_base, luaopen_math, luaopen_string, luaopen_table}) {
        lua_pushcfunction(lua, open);
        lua_call(lua, 0, 0);
    }
    // Apart from reading files, these accept compiled code, which DoString refuses.
    for (const char* loader : {"dofile", "load", "loadfile", "loadstring"}) Replace(lua, "_G", loader, nullptr);
    // Coroutines, finalisers and error handlers would run where steps are not counted.
    for (const char* name : {"coroutine", "newproxy", "xpcall"}) Replace(lua, "_G", name, nullptr);
    // Kept as functions that do nothing, so a script that calls them still runs.
    for (const char* name : {"print", "collectgarbage"}) Replace(lua, "_G", name, [](lua_State*) { return 0; });
    Replace(lua, "string", "dump", nullptr);
    for (const char* name : {"find", "match", "gmatch", "gfind", "gsub"})
        Replace(lua, "string", name, CallMetered<PatternCost>);
    Replace(lua, "string", "rep", CallMetered<RepeatCost>);
    Replace(lua, "table", "insert", CallMetered<InsertCost>);
    for (const char* name : {"concat", "maxn", "remove"}) Replace(lua, "table", name, CallMetered<SizeCost>);
    Replace(lua, "table", "sort", SortMetered);
}

ScriptValue ValueAt(lua_State* lua, int index) {
    return {lua_tonumber(lua, index), lua_toboolean(lua, index) != 0};
}

}  // namespace

template <class Body>
bool CLuaScript::Protect(const char* what, Body body) {
    // Refilled at every entry, so one call's overrun does not count against the next. Setting the
    // hook again also undoes the interval of 1 that Spend leaves after an overrun.
    m_budget.stepsLeft = kMaxSteps;
    m_budget.deadline = std::chrono::steady_clock::now() + kMaxCallTime;
    m_budget.bytesTakenInCall = 0;
    lua_sethook(m_pState, CountSteps, LUA_MASKCOUNT, kStepsPerHook);
    // A lambda without captures can serve as a C function, so the body travels as a pointer; it
    // stays valid because this frame outlives the call.
    const lua_CFunction run = [](lua_State* lua) {
        (*static_cast<Body*>(lua_touserdata(lua, 1)))(lua);
        return 0;
    };
    if (lua_cpcall(m_pState, run, &body) == 0) return true;

    // A script may raise any value, such as a table, for which lua_tostring gives null.
    const char* reason = lua_type(m_pState, -1) == LUA_TSTRING ? lua_tostring(m_pState, -1) : "error";
    if (m_reported.insert(what).second) LogWarning("CLuaScript::Protect", "%s: %.200s", what, reason);
    lua_settop(m_pState, 0);
    return false;
}

// The budget is declared before the state, so it exists when lua_newstate first allocates and is
// still there when lua_close frees the last block.
CLuaScript::CLuaScript() : m_pState(lua_newstate(Allocate, &m_budget)) {
    if (!m_pState) ThrowError("CLuaScript::CLuaScript", "no memory for a script");
    Protect("libraries", OpenLibraries);
}

CLuaScript::~CLuaScript() {
    lua_close(m_pState);
}

void CLuaScript::Register(const char* name, int (*function)(lua_State*)) {
    Protect(name, [&](lua_State* lua) { lua_register(lua, name, function); });
}

bool CLuaScript::DoString(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    return Protect("script", [&](lua_State* lua) {
        // The first byte of the signature marks compiled code, which luaL_loadbuffer would
        // otherwise accept.
        if (text.starts_with(LUA_SIGNATURE[0])) luaL_error(lua, "compiled scripts are not run");
        if (luaL_loadbuffer(lua, text.data(), text.size(), "=judge") != 0) lua_error(lua);
        lua_call(lua, 0, 0);
    });
}

ScriptResult CLuaScript::CallFunction(const char* name, const ScriptCallArgs& args) {
    ScriptResult result;
    Protect(name, [&](lua_State* lua) {
        const int count = static_cast<int>(args.size());
        // Lua promises a C function only 20 free stack slots, and CompareAll alone passes 46
        // arguments.
        luaL_checkstack(lua, count + 1, name);
        lua_getglobal(lua, name);
        for (const ScriptArg& arg : args) {
            if (arg.isFlag) lua_pushboolean(lua, arg.value != 0);
            else lua_pushnumber(lua, arg.value);
        }
        // Exactly two results are asked for; those the script leaves out arrive as nil and read as
        // 0 and false. The assignment comes last, so an error on the way leaves the result marked
        // as failed.
        lua_call(lua, count, 2);
        result = {true, ValueAt(lua, -2), ValueAt(lua, -1)};
    });
    return result;
}

ScriptValue CLuaScript::GetGlobal(const char* name) {
    ScriptValue value;
    Protect(name, [&](lua_State* lua) {
        // Protected like a call, as a metatable on the globals can make this lookup run script
        // code.
        lua_getglobal(lua, name);
        value = ValueAt(lua, -1);
    });
    return value;
}
