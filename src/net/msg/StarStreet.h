#pragma once

#include "net/msg/Shapes.h"

// The star agency's customers: the list that its street and its customer book show, the answer to CustomerListReq.

struct CustomerRow {
    int32_t index = 0;  ///< The customer's kind, 0 to 59.
    int32_t progress = 0;
    int32_t level = 0;  ///< 1 to 4.

    void Fields(CFieldIo& io) { io(index, progress, level); }
};

struct CustomerListAck {
    static constexpr MsgId kId = 63055;
    int32_t result = 0;
    std::vector<CustomerRow> customers;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, customers);
    }
};
