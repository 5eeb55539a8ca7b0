#pragma once

#include <optional>
#include <string_view>

constexpr int kTuneCount = 20;

/// What a screen asks the screen music for. Any kind not named here is a lobby tune too.
namespace BgmKind {

constexpr int kDefault = -1;
constexpr int kLobby = 0;  ///< One of the lobby tunes, drawn at random.
constexpr int kSecond = 1;
constexpr int kStarAgency = 14;
/// Kinds from here on name a tune by its number. Each lesson of the tutorial has three, from tune 0 on.
constexpr int kFirstNumbered = 100;

}  // namespace BgmKind

constexpr int kTutorialTuneCount = 12;
constexpr int kFirstLobbyTune = 15;
constexpr int kLobbyTuneCount = 5;

/// Empty for a tune that does not exist.
std::string_view TuneFile(int tune);
std::string_view TuneName(int tune);
/// Nothing for the kinds that ask for a random lobby tune.
std::optional<int> FixedTuneOfKind(int kind);

/// The effect that is a pet's voice. `variant` is the growth stage of a talking pet.
int PetVoiceEffect(int petItemId, int variant);
/// Nothing for a pet that does not talk.
std::optional<int> PetEmoteEffect(int emote, int petItemId, int variant);
