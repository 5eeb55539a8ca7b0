/*
 * Converts the details of the rights game between a raw payload and a Detail record. ReadDetail
 * and Of run the same Fields, one over a reader and the other over a writer, so both directions
 * share one layout. The caller must supply the role, as nothing in the payload names it.
 */
#include "net/msg/Rights.h"

void RightsDetailAck::Detail::Fields(CFieldIo& io, RightsRole shape) {
    HoldingFields(io, shape);
    io(points, shields);
    ListOf<int32_t>(io, events);
}

void RightsDetailAck::Detail::HoldingFields(CFieldIo& io, RightsRole shape) {
    // When a master's record is written, the count is taken from the list, so the loop below
    // cannot index past its end.
    if (!io.IsReading() && shape == RightsRole::Master) attendantCount = static_cast<int32_t>(attendants.size());
    io(interactions, attendantCapacity, attendantCount);
    if (shape == RightsRole::Master) {
        if (io.IsReading()) attendants.clear();
        // Grown one at a time, so that a false count runs into the end of the data before it costs any memory.
        for (int32_t i = 0; i < attendantCount; ++i) {
            RightsAttendant& attendant =
                io.IsReading() ? attendants.emplace_back() : attendants[static_cast<size_t>(i)];
            io.Text(attendant.name, kRightsTextBytes)(attendant.escapeSeconds);
        }
    }
    if (shape == RightsRole::Slave) io.Text(master, kRightsTextBytes)(escapeSeconds);
    io(shieldSeconds);
}

RightsDetailAck::Detail RightsDetailAck::ReadDetail(RightsRole shape) const {
    CByteReader reader(rest);
    CFieldIo io(reader);
    Detail detail;
    detail.Fields(io, shape);
    return detail;
}

RightsDetailAck RightsDetailAck::Of(Detail detail, RightsRole shape) {
    CByteWriter writer;
    CFieldIo io(writer);
    detail.Fields(io, shape);
    return {0, writer.Take()};
}
