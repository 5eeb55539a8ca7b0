// The rankings' replies: the first byte picks a ranking, the rest is its page reply and, after a 0, its own place,
// read as the rankings page reads them.
#include "FuzzSupport.h"
#include "dialog/common/RankKinds.h"
#include "net/msg/Rankings.h"

namespace {

template <class Ack>
void ReadPage(ByteView payload) {
    const auto ack = CMsg(Ack::kId, Bytes(payload.begin(), payload.end())).As<Ack>();
    if (ack.entries.size() > kRankPageSize) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    if (size == 0) return 0;
    const auto kind = static_cast<RankKind>(data[0] % kRankKinds);
    const ByteView payload(data + 1, size - 1);
    Fuzz::Refusable([&] {
        switch (kind) {
        case RankKind::Integrate: return ReadPage<IntegrateRankAck>(payload);
        case RankKind::Level: return ReadPage<LevelRankAck>(payload);
        case RankKind::Angel:
        case RankKind::Win: return ReadPage<AngelRankAck>(payload);
        case RankKind::Intimate: return ReadPage<IntimateRankAck>(payload);
        default: return ReadPage<CharmRankAck>(payload);
        }
    });
    Fuzz::Refusable([&] {
        const auto own = CMsg(OwnRankAck::kId, Bytes(payload.begin(), payload.end())).As<OwnRankAck>();
        if (own.notRanked == 0) (void)IsBlank(ReadOwnRankEntry(kind, own.entry));
    });
    return 0;
}
