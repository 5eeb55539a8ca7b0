#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CAudioOutput;

/// The sound device. While none is open, voices play unheard and their positions follow the clock. Main thread.
namespace Audio {

/// Opens the default device; false if there is none. On the stepped clock no device is wanted, and this succeeds.
bool Open();
/// Voices that are playing keep the device until they stop.
void Close();

}  // namespace Audio

/// Stands in for the device and records what the voices started during its life would sound like, mixed exactly up to
/// the stepped clock's time.
class CAudioCapture {
public:
    static constexpr int kRate = 44100;

    struct Frame {
        float left, right;
    };

    CAudioCapture();
    ~CAudioCapture();
    CAudioCapture(const CAudioCapture&) = delete;
    CAudioCapture& operator=(const CAudioCapture&) = delete;

    /// What has sounded since the last call.
    std::vector<Frame> Take();

private:
    std::shared_ptr<CAudioOutput> m_pOutput;
};
