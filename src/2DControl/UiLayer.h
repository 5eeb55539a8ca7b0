#pragma once

#include <cstdint>

/// The sixteen layers of the interface, from the back to the front. Each holds one layout at a time.
enum class UiLayer : int32_t {
    Background = 0,
    Overlay1 = 1,  ///< The sixteen sub-windows.
    Overlay2 = 2,
    Screen = 3,
    Speaker = 4,
    Reward = 5,
    Dialog = 6,
    Message = 7,
    PopMenu = 8,
    Tooltip = 9,
    Record = 10,  ///< Kept out of recorded video.
    Notice = 11,
    SuperCall = 12,
    Layer13 = 13,
    Password = 14,
    Top = 15,  ///< Modal: while it has a layout no other layer gets input.
};

constexpr int kUiLayerCount = 16;

/// The resource pack of layouts and their pictures.
constexpr const char* kUiPack = "Datas\\UI.bin";

/// The layers whose layout belongs to one dialog.
constexpr bool IsDialogLayer(UiLayer layer) {
    return (layer >= UiLayer::Speaker && layer <= UiLayer::Message) || layer >= UiLayer::Notice;
}

/// One loading of a dialog's layout. The default stands for everything else: the screen, its menus and its windows.
enum class LayoutId : uint32_t { Shared = 0 };
