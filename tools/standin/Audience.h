#pragma once

#include <functional>
#include <vector>

class CSession;

/// Who hears a session. Reach it as `server.State<Audience>()`.
struct Audience {
    /// Those in its room, itself included. The family that keeps the rooms sets it.
    std::function<std::vector<CSession*>(CSession&)> inRoom = [](CSession& speaker) { return std::vector{&speaker}; };
};
