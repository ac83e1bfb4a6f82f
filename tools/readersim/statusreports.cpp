// Status: the reader's state in one reply.
#include "tools/readersim/readersimulator_p.h"

namespace orv::tools::readersim {

Frame ReaderSimulatorPrivate::statusReply() const
{
    Frame frame(wire::Status);
    frame.setU8(2, status.initialized ? 1 : 0);
    frame.setU8(3, status.occupied);
    frame.setU8(4, status.error);
    // The four-byte uptime fills offsets 5 to 8, so the measuring flag comes next at 9. Both ends
    // must agree on these fixed offsets.
    frame.setU32(5, status.uptime);
    frame.setU8(9, status.measuring ? 1 : 0);
    frame.setU8(10, status.bootCompleted ? 1 : 0);
    return frame;
}

} // namespace orv::tools::readersim
