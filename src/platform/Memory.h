#pragma once

/// Hands the heap's free pages back to the system. A screen change frees a whole screen's worth of models, pictures
/// and layouts; without this the allocator keeps those pages, and the resident size creeps from game to game.
void ReturnFreedMemory();
