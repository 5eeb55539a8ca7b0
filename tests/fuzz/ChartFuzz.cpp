// A chart: a tutorial container, or else a deciphered payload, parsed for each difficulty and each way of reading it.
#include "FuzzSupport.h"
#include "note/chart/ChartParser.h"
#include "note/chart/Container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("fuzz.gn", ByteView(data, size));
    const std::optional<Bytes> opened = OpenTutorialContainer("fuzz.gn");
    const ByteView payload = opened ? ByteView(*opened) : ByteView(data, size);
    if (!HasChartTag(payload)) return 0;
    for (const ChartRewrite rewrite : {ChartRewrite::None, ChartRewrite::MoveUp, ChartRewrite::Drum}) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            Fuzz::Refusable([&] { (void)ParseChart(payload, {.difficulty = difficulty, .rewrite = rewrite}); });
        }
    }
    return 0;
}
