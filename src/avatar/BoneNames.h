#pragma once

#include <string_view>

/// The bones that more than the body's shape depends on.
namespace BoneName {
constexpr std::string_view kRoot = "Bip01";
constexpr std::string_view kPelvis = "Bip01_Pelvis";
constexpr std::string_view kSpine = "Bip01_Spine";
constexpr std::string_view kUpperSpine = "Bip01_Spine1";
constexpr std::string_view kNeck = "Bip01_Neck";
constexpr std::string_view kHead = "Bip01_Head";
constexpr std::string_view kLeftHand = "Bip01_L_Hand";
constexpr std::string_view kRightHand = "Bip01_R_Hand";
constexpr std::string_view kRightThigh = "Bip01_R_Thigh";
constexpr std::string_view kLeftFoot = "Bip01_L_Foot";
constexpr std::string_view kRightFoot = "Bip01_R_Foot";
/// A hand-held prop.
constexpr std::string_view kProp = "daoju";
}  // namespace BoneName
