#include "net/msg/StarAgency.h"

void TechnologyAck::Fields(CFieldIo& io) {
    io(result);
    if (result != 0) return;
    io(researchRoomLevel);
    if (!io.IsReading()) {
        for (int32_t& level : levels) io(level);
        io(researchTech, remaining);
        return;
    }
    // Every value up to the end is read; the last two are the research's.
    std::vector<int32_t> values;
    while (io.HasAtLeast(sizeof(int32_t))) io(values.emplace_back());
    if (values.size() < 2) {
        values.resize(2);  // Reading past the end reports the short message.
        io(values[0], values[1]);
    }
    remaining = values.back();
    values.pop_back();
    researchTech = values.back();
    values.pop_back();
    levels = std::move(values);
}
