#pragma once

#include <string>
#include <string_view>

struct RightsEvent;
struct FriendRightsEvent;

// The lines of the rights game's two logs, written for the player who reads them.

/// The own log's line for an event; an unknown code gives an empty line. An attendant's curses (21 to 30) name
/// `master`, the master of the moment, whoever the entry names.
std::string FormatRightsEvent(const RightsEvent& event, std::string_view master);

/// Where a friend's event comes from: the friend list names a rescuer second, a live event first.
enum class FriendEventSource { List, Live };

/// The friends' log's line for an event; an unknown code gives an empty line.
std::string FormatFriendEvent(const FriendRightsEvent& event, FriendEventSource source);
