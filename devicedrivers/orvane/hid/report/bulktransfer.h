#pragma once

// Bulk transfers: a value longer than one report cut into REP_BULK_DATA_INOUT
// chunks of 52 bytes, sent in batches of at most 1000 chunks so that a large
// transfer never floods the send queues at once.

#include "devicedrivers/orvane/hid/report/report.h"

#include <QList>

#include <cstddef>
#include <memory>

namespace orv::devices::orvane::hid::report {
class ProtocolHandler;
}

namespace orv::devices::orvane::hid::report::detail {

// Bytes of one transfer, kept alive by `owner` for as long as chunks are sent.
struct BulkSource
{
    std::shared_ptr<const void> owner;
    const quint8* data = nullptr;
    std::size_t size = 0;
};

inline constexpr std::size_t BULK_CHUNK_SIZE = 52;
inline constexpr std::size_t BULK_BATCH_CHUNKS = 1000;

// Chunks of a request under `requestId`; every failed chunk is resent once,
// a second failure of the same chunk cancels the request; `callback` gets Ok
// or the first error after the last chunk settled.
void startRequestBulkTransfer(ProtocolHandler& handler, quint32 requestId, BulkSource source,
                              Report::Callback callback, quint64 offset, QList<quint16> expectedReplyIds);

// Chunks answering a reader's request: responses without acknowledgement, each
// with the next request_info after `requestInfo`.
void startResponseBulkTransfer(ProtocolHandler& handler, quint16 requestInfo, BulkSource source, quint64 offset,
                               quint64 start);

} // namespace orv::devices::orvane::hid::report::detail
