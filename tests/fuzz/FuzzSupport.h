#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "base/Bytes.h"

// What the file readers' fuzz targets share. A target prepares what its reader needs once, then hands each input to
// the reader. A reader may refuse an input, with CBadInput or with a fatal error (CQelException); anything else that it
// throws, and any fault that the sanitizers see, is a finding.
namespace Fuzz {

/// Once: a scratch installation folder with the sample's platform.ini and, with `withArchive`, its archive open; a log
/// that writes nothing; stepped clocks; the default pack selected. The sample is TARVIO_GAME_DIR.
void PrepareInstallation(bool withArchive = false);
/// Also a renderer, the cameras, the default font and the UI pictures, for readers that make textures, meshes or
/// controls.
void PrepareRenderer();
/// The sample installation.
const std::filesystem::path& SampleDir();

/// The scratch installation folder.
const std::filesystem::path& Folder();
/// A file of the sample installation, by its path there.
Bytes ReadSample(std::string_view path);
/// The first member of the sample's archive whose name ends so. Needs the archive open.
Bytes FirstMember(std::string_view suffix);
/// Lets time pass, as a frame does.
void StepClock(uint32_t ms);

/// Writes a file of the scratch installation.
void PutFile(std::string_view name, ByteView bytes);
/// Writes the same bytes into each of these files.
void PutFiles(std::span<const std::string_view> names, ByteView bytes);
/// Runs a reader, taking a refusal for an answer.
void Refusable(const std::function<void()>& read);

}  // namespace Fuzz
