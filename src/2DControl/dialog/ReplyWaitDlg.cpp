/*
 * Tests the size first, so a reply too short to hold a result code counts as failed and is not
 * read.
 */
#include "2DControl/dialog/ReplyWaitDlg.h"

bool IsReplyOk(const CMsg& reply) {
    return reply.Payload().size() >= sizeof(int32_t) && reply.Reader().Read<int32_t>() == 0;
}
