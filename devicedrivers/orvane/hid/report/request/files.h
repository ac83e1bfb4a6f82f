#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QHash>
#include <QSet>

#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// The reader's numbered files (its diagnostic file, model-specific ones):
// listed, read and written. File contents travel as bulk chunks.
class Files : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Files";

    // The host's record of one file.
    struct FileInfo
    {
        std::string name;   // UTF-8; empty until listed
        quint32 size = 0;
        bool readable = false;
        bool writeable = false;
    };

    explicit Files(ProtocolHandler& protocolHandler);

    void readFilenames(Callback callback = {});
    // The completion value is the file's bytes (std::vector<quint8>). A file
    // longer than 1 MiB completes with ReportError and its rest is dropped.
    void readFile(quint16 id, Callback callback = {});
    // Overwrites the file, or appends to it when `overwrite` is false.
    void writeFile(quint16 id, std::vector<quint8>&& data, bool overwrite, Callback callback = {});

    FileInfo fileInfo(quint16 id) const;
    const QHash<quint16, FileInfo>& fileInfos() const;
    bool enumerated() const;
    std::vector<quint16> ids() const;

    void clearState() override;
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    ProcessingResult processListing(const hid_report_t& frame);
    ProcessingResult processReadReply(const hid_report_t& frame);
    ProcessingResult processContinuation(const hid_report_t& frame);
    static ProcessingResult dropOversized(std::optional<qint32> replyId, quint64 size);

    bool m_enumerated = false;
    QHash<quint16, FileInfo> m_files;
    QHash<quint16, std::vector<quint8>> m_continuations;   // request-info id -> bytes so far
    // Request-info ids of oversized reads whose remaining chunks are dropped.
    QSet<quint16> m_dropped;
};

} // namespace orv::devices::orvane::hid::report::request
