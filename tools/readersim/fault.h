#pragma once

namespace orv::tools::readersim {

// Misbehaviour the simulator can show for a request, so tests see how the host
// copes with a reader that does not answer as it should.
enum class Fault {
    // The request is swallowed: no acknowledgement, no data.
    NoAcknowledge,
    // Acknowledged with code 1 (the reader does not support the report); no data.
    AckNotSupported,
    // Acknowledged with code 2 (the request was aborted); no data.
    AckAborted,
    // Acknowledged with code 3 (the request failed); no data.
    AckFailed,
    // Acknowledged with code 4 (nothing to return); no data.
    AckNoData,
    // Acknowledged with code 9, a code the protocol does not define; no data.
    AckUndefinedCode,
    // Acknowledged at once, the data replies follow after dataDelay().
    DataLate,
    // Acknowledged, the data replies never come.
    DataMissing,
    // Acknowledged, then a time-out extension of extendSeconds() is sent and the
    // data follow after dataDelay().
    ExtendTimeout,
    // Acknowledgement and data carry a request-info id other than the request's.
    WrongRequestInfo,
    // Acknowledgement and data carry request-info 0, as readers before
    // request-info did, whatever the API version says.
    LegacyRequestInfo,
    // The third and fourth data replies (measurement pages) swap places.
    PagesOutOfOrder,
    // The last data reply (the last measurement page) is never sent.
    LastPageMissing,
    // The bootloader's checksum reply is off by one from the sum it holds, and
    // the transfer does not count as confirmed.
    WrongChecksum,
};

} // namespace orv::tools::readersim
