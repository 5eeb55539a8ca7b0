#pragma once

#include <string_view>

enum class Content { File, Picture, Control };

/// Notes that something asked for by name does not exist and that no fallback is left. The game goes on without it;
/// the note is a Warning event for whoever makes content. Any thread.
void ReportMissing(Content kind, std::string_view name);
