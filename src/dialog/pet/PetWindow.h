#pragma once

#include <cstdint>

struct CPetInfo;

namespace Ctl2D {
class CCtlAvtShow;
}

/// What the parts of the pet window ask of the window that holds them. Main thread.
class IPetWindow {
public:
    /// The scroll maximum after load and after a tab is chosen.
    static constexpr int32_t kDefaultScrollMaximum = 320;

    /// The pet on show; null while the player has none.
    virtual CPetInfo* CurrentPet() = 0;
    /// The 3D view of the pet on show; null while the player has none.
    virtual Ctl2D::CCtlAvtShow* CurrentPetView() = 0;
    /// Fills the information panel again from the current pet's record.
    virtual void ShowCurrentPet() = 0;
    /// Builds the current pet's model into its view again, as after it has evolved.
    virtual void RebuildCurrentPetView() = 0;
    /// The pet's delight after eating sweets, over its head.
    virtual void StartFeedingReaction() = 0;
    /// The highest page start that the cabinet's scroll bar may ask for: 320 after load and after a tab is chosen,
    /// the storage's new capacity once it has grown.
    virtual int32_t GetScrollMaximum() const = 0;
    virtual void SetScrollMaximum(int32_t maximum) = 0;
    /// Asks the server for the pet list again, whose answer renews the window (and, after it, the cabinet).
    virtual void RequestPetList() = 0;

protected:
    ~IPetWindow() = default;
};
