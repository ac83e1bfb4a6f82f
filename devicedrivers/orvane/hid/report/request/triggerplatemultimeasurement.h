/*
 * Measures several filter sets as one request and gathers the pages per filter set in m_cache.
 * measure() sends one trigger per set; only the last one expects the reply pages, so its
 * completion brings the result, while the earlier completions count down m_outstanding and note
 * the first failure. dispatch() joins the two and calls the caller once, whichever side settles
 * last. Pages take the same route as completions of a sequence: previews go to callbacks and keep
 * the request waiting, a final sequence ends in frames, an error or a resend.
 */
#pragma once

#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/platereporttraits.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QHash>

#include <fmt/ranges.h>

#include <optional>
#include <string>

namespace orv::devices::orvane::hid::report::request {

// A paged plate measurement over several filter sets: one trigger per filter
// set, all under one request id, and the caller's callback once, after the
// last trigger settled. Pages of each filter set fill its frames in arrival
// order.
template <typename Out, typename In, int N, quint8 Variant>
class TriggerPlateMultiMeasurement : public RequestReport
{
public:
    using Frame = std::array<float, std::size_t(N)>;
    using Frames = QList<Frame>;
    static constexpr quint16 TRIGGER_ID = PlateReportTraits<Out>::TRIGGER;
    static constexpr quint16 REPLY_ID = PlateReportTraits<Out>::REPLY;
    // With twelve values per page, 96 wells take 8 pages. N must be a multiple of the page size.
    static constexpr int PAGES_PER_FRAME = N / PLATE_VALUES_PER_PAGE;
    static constexpr int ERROR_REPORT_MISMATCH = 0x8001;

    // The slots count the pages already in the last frame of each list. Previews and final pages
    // have their own, so one kind does not shift the other's position.
    struct FilterSetCache
    {
        Frames measurements;
        Frames previews;
        quint16 measurementSlot = 0;
        quint16 previewSlot = 0;
    };

    struct Cache
    {
        qint64 integrationTime = 0;   // µs
        QList<quint8> filterSetIndices;
        QHash<quint8, FilterSetCache> filterSets;
        bool bottomReadout = false;
        // Runs through the whole final sequence across filter sets, not per set.
        int expectedPage = 0;
        bool sequenceError = false;
    };

    struct Results
    {
        bool bottomReadout = false;
        QHash<quint8, Frames> frames;
    };

    TriggerPlateMultiMeasurement(ProtocolHandler& protocolHandler, std::string name, std::string replyType,
                                 std::string mismatchId)
        : RequestReport(protocolHandler, {TRIGGER_ID, REPLY_ID})
        , m_name(std::move(name))
        , m_replyType(std::move(replyType))
        , m_mismatchId(std::move(mismatchId))
    {
        setDataTimeout(REPLY_ID, PLATE_DEFAULT_TIMEOUT_S);
    }

    void measure(std::chrono::microseconds integrationTime, const QList<quint8>& filterSetIndices, unsigned char flags,
                 const std::array<bool, 96>& wells, Callback callback = {})
    {
        // Nothing is sent and a running measurement keeps its state; the caller hears at once,
        // with request id 0. The code below relies on at least one index, as it subtracts one from
        // the size.
        if (filterSetIndices.isEmpty()) {
            detail::critical("Measure called without indices list.");
            callIfValid(callback, ReturnCode::ReportError, {}, 0);
            return;
        }
        m_cache = Cache{integrationTime.count(), filterSetIndices, {}, false, 0, false};
        // Counts the triggers before the last: three filter sets give 2, a single one gives 0, and
        // then only the result is awaited.
        m_outstanding = quint64(filterSetIndices.size() - 1);
        // Leftovers of an earlier measurement must go, or dispatch() could pair its value or
        // failure with this one.
        m_heldValue.reset();
        m_heldCallback.reset();
        m_heldRequestId = 0;
        m_firstFailure.reset();
        setDataTimeout(REPLY_ID, plateDataTimeoutSeconds(integrationTime, N, int(filterSetIndices.size())));

        quint32 requestId = 0;
        for (qsizetype i = 0; i < filterSetIndices.size(); ++i) {
            Out payload{};
            // The triggers are numbered like pages: sets 4 and 7 go out as page 0 of 2 and page 1
            // of 2.
            payload.page = quint8(i);
            payload.page_count = quint8(filterSetIndices.size());
            payload.filter_set = filterSetIndices.at(i);
            // Microseconds become whole milliseconds: 100000 gives 100, and 2500 gives 2.
            payload.integration = qint16(integrationTime.count() / 1000);
            for (int well = 0; well < 96; ++well) {
                if (wells[std::size_t(well)])
                    selectChannel(payload.channels_selected, std::size_t(well));
            }
            payload.flags = flags;
            const bool last = i + 1 == filterSetIndices.size();
            // Naming the reply on the last trigger alone ties the pages to one completion; the
            // others settle without a data reply.
            const QList<quint16> expected = last ? QList<quint16>{REPLY_ID} : QList<quint16>{};
            CompletionCallback completion;
            if (last) {
                // The outcome is held rather than passed on, because earlier triggers may not have
                // settled yet. Without a caller's callback there is nothing to hold, and
                // dispatch() never gets past its first check.
                completion = [this, callback](ReturnCode code, const std::any& value, quint32 id) {
                    if (!callback)
                        return;
                    m_heldValue = value;
                    m_heldCode = code;
                    m_heldRequestId = id;
                    m_heldCallback = callback;
                    dispatch();
                };
            } else {
                completion = [this](ReturnCode code, const std::any&, quint32) {
                    // Later failures do not replace the first one.
                    if (code != ReturnCode::Ok && !m_firstFailure)
                        m_firstFailure = code;
                    // clearState() may have set the count to zero before this completion arrives;
                    // the unsigned value would wrap without the check.
                    if (m_outstanding > 0)
                        --m_outstanding;
                    dispatch();
                };
            }
            const auto frame = makeReport(TRIGGER_ID, payload);
            // The first send yields the request id, and the later triggers reuse it so that all
            // belong to one request.
            if (i == 0)
                requestId = protocolHandler().sendReport(frame, expected, std::move(completion));
            else
                protocolHandler().sendReport(requestId, frame, expected, std::move(completion));
        }
    }

    // The wait between final pages; shortened by tests.
    void setFinalPageTimeout(std::chrono::milliseconds timeout) { m_finalPageTimeout = timeout; }

    void clearState() override
    {
        m_cache.reset();
        // With the count at zero, a completion of the last trigger that still arrives reaches its
        // caller without waiting for the others.
        m_outstanding = 0;
        m_heldValue.reset();
        m_heldCallback.reset();
        m_heldRequestId = 0;
        m_firstFailure.reset();
    }

    void addPreviewReceivedCallback(std::function<void(const Results&)> callback)
    {
        m_previewCallbacks.append(std::move(callback));
    }
    void addProgressCallback(std::function<void(int)> callback) { m_progressCallbacks.append(std::move(callback)); }
    void addMeasurementLineReceivedCallback(void* owner, std::function<void(const std::string&)> callback)
    {
        // The first callback of an owner stays until removed; null owners are ignored.
        if (owner && !m_lineCallbacks.contains(owner))
            m_lineCallbacks.insert(owner, std::move(callback));
    }
    void removeMeasurementLineReceivedCallback(void* owner) { m_lineCallbacks.remove(owner); }

    ProcessingResult processIncomingReply(const hid_report_t& frame) override
    {
        ProcessingResult result;
        if (frame.report_id != REPLY_ID)
            return result;
        result.replyId =
            awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
        const auto page = payloadOf<In>(frame);
        // Pages that are dropped below are logged and shown to the line callbacks too.
        logPage(page);
        if (!result.replyId || !m_cache) {
            detail::debug("Got unexpected {} report.", m_replyType);
            result.replyId.reset();
            result.state = ProcessingResult::Finished;
            return result;
        }
        if (page.flags & PLATE_PAGE_FINAL) {
            // A final sequence starts afresh, so a repeated one does not append to frames of a
            // partial one. Previews live in the same entries and go with them.
            if (page.page == 0) {
                m_cache->filterSets.clear();
                m_cache->expectedPage = 0;
                m_cache->sequenceError = false;
            }
            auto trigger = awaitingReplyQueue().report(*result.replyId);
            auto out = payloadOf<Out>(trigger);
            // The queued trigger keeps the rest of its payload and gains this flag, so a resend
            // asks for the last measurement instead of a new one.
            out.flags = quint8(out.flags | PLATE_TRIGGER_LAST_MEASUREMENT);
            setPayload(trigger, out);
            protocolHandler().updateReplyQueueReport(*result.replyId, trigger);
            protocolHandler().setDataTimeout(REPLY_ID, m_finalPageTimeout);
        }
        addReportToCache(page);
        // The page count covers the sequence as a whole, so a change of filter set alone does not
        // end it.
        if (page.page + 1 < page.page_count) {
            result.state = ProcessingResult::AwaitMoreReplies;
            return result;
        }
        return handleLastReportInSequence(page, std::move(result));
    }

private:
    // Both kinds of completion call this. With two filter sets, if the last trigger settles first,
    // its value is held while m_outstanding is 1; the other completion lowers it to 0 and the call
    // goes out.
    void dispatch()
    {
        if (!m_heldCallback || !m_heldValue || m_outstanding != 0)
            return;
        // Moved to locals and cleared before the call, so a callback that starts another measure()
        // does not have its new state wiped afterwards.
        const auto callback = std::move(*m_heldCallback);
        const auto value = std::move(*m_heldValue);
        // A failed earlier trigger outranks the code of the last one; the value is passed on
        // either way.
        const auto code = m_firstFailure.value_or(m_heldCode);
        m_heldCallback.reset();
        m_heldValue.reset();
        m_firstFailure.reset();
        callIfValid(callback, code, value, m_heldRequestId);
    }

    void logPage(const In& page) const
    {
        std::array<float, PLATE_VALUES_PER_PAGE> values{};
        for (int i = 0; i < PLATE_VALUES_PER_PAGE; ++i)
            values[std::size_t(i)] = page.values[std::size_t(i)];
        const std::string line = fmt::format("{}", fmt::join(values, " "));
        detail::logAt(QtDebugMsg, &LogCHidDeviceLog, "{}", line);
        // A copy, because a callback may add or remove owners while the loop runs.
        const auto callbacks = m_lineCallbacks;
        for (const auto& callback : callbacks)
            callback(line);
    }

    void addReportToCache(const In& page)
    {
        const bool final = page.flags & PLATE_PAGE_FINAL;
        if (final) {
            // A mismatch leaves the expected number unchanged, and the flag stays set until the
            // next reset, so one gap marks the whole sequence.
            if (page.page == m_cache->expectedPage) {
                ++m_cache->expectedPage;
            } else {
                detail::info("Got {} with unexpected sequence number.", m_replyType);
                m_cache->sequenceError = true;
            }
        }
        // Creates the entry on the first page of a filter set; the completeness check later looks
        // for these keys.
        FilterSetCache& set = m_cache->filterSets[page.filter_set];
        Frames& target = final ? set.measurements : set.previews;
        quint16& slot = final ? set.measurementSlot : set.previewSlot;
        // Pages are placed by arrival within their filter set, not by page number, since numbers
        // run across sets. With 8 pages per frame, a set's ninth page opens a second frame at slot
        // 0.
        if (slot >= PAGES_PER_FRAME || target.isEmpty()) {
            target.append(Frame{});
            slot = 0;
        }
        for (int i = 0; i < PLATE_VALUES_PER_PAGE; ++i)
            target.last()[std::size_t(slot * PLATE_VALUES_PER_PAGE + i)] = page.values[std::size_t(i)];
        ++slot;
        // The latest page decides the value for all filter sets.
        m_cache->bottomReadout = page.flags & PLATE_PAGE_BOTTOM_READOUT;
    }

    ProcessingResult handleLastReportInSequence(const In& page, ProcessingResult result)
    {
        if (!(page.flags & PLATE_PAGE_FINAL)) {
            Results previews{m_cache->bottomReadout, {}};
            // Callbacks see the previews of each filter set received so far, not just the one that
            // finished.
            for (auto it = m_cache->filterSets.cbegin(); it != m_cache->filterSets.cend(); ++it)
                previews.frames.insert(it.key(), it.value().previews);
            for (qsizetype i = 0; i < m_previewCallbacks.size(); ++i) {
                const auto callback = m_previewCallbacks.at(i);
                callback(previews);
            }
            // Only this page's filter set is emptied; the others keep their latest preview for the
            // next notification.
            auto& own = m_cache->filterSets[page.filter_set];
            own.previews.clear();
            own.previewSlot = 0;
            notifyProgress(page.progress);
            result.state = ProcessingResult::AwaitMoreReplies;
            return result;
        }
        detail::info("{} measurement completed in {}s (filter set {})", m_name,
                     double(quint32(page.duration)) / 1000.0, page.filter_set);
        // Order and extra filter sets do not matter: for sets 1 and 3, receiving 1, 3 and 5 is
        // complete, receiving only 1 is not.
        const bool complete = std::all_of(m_cache->filterSetIndices.cbegin(), m_cache->filterSetIndices.cend(),
                                          [&](quint8 index) { return m_cache->filterSets.contains(index); });
        result.state = ProcessingResult::Finished;
        // A resend is requested only when each configured filter set showed up; otherwise the
        // mismatch below is reported, even after a gap. The cache itself stays, ready for the
        // repeated pages.
        if (complete && m_cache->sequenceError) {
            detail::critical("There was a sequence error. Requesting last measurement.");
            m_cache->filterSets.clear();
            m_cache->expectedPage = 0;
            m_cache->sequenceError = false;
            result.state = ProcessingResult::SendAgain;
            return result;
        }
        if (complete) {
            notifyProgress(100);
            Results results{m_cache->bottomReadout, {}};
            for (auto it = m_cache->filterSets.cbegin(); it != m_cache->filterSets.cend(); ++it)
                results.frames.insert(it.key(), it.value().measurements);
            result.result = std::move(results);
            result.code = ReturnCode::Ok;
        } else {
            std::string configured;
            for (const auto index : m_cache->filterSetIndices)
                configured += std::to_string(index);
            std::string received;
            for (auto it = m_cache->filterSets.cbegin(); it != m_cache->filterSets.cend(); ++it)
                received += "; " + std::to_string(it.key());
            constexpr auto text =
                "Got incompatible {} report: \n\tConfigured: Filter indices = {} \n\tReceived: Filter indices = {}";
            detail::logAt(QtWarningMsg, &LogCHidDevice, text, m_replyType, configured, received);
            detail::logAt(QtWarningMsg, &LogCHidDeviceLog, text, m_replyType, configured, received);
            result.code = ReturnCode::ReportError;
            // The error is set on the handler in addition to the code returned for this request.
            protocolHandler().setError(ERROR_REPORT_MISMATCH, m_mismatchId);
        }
        // The measurement is over in both cases, so later pages are dropped until measure() runs
        // again.
        m_cache.reset();
        return result;
    }

    void notifyProgress(int percent) const
    {
        // Indexing and copying let a callback register another one during the loop.
        for (qsizetype i = 0; i < m_progressCallbacks.size(); ++i) {
            const auto callback = m_progressCallbacks.at(i);
            callback(percent);
        }
    }

    std::optional<Cache> m_cache;
    QList<std::function<void(const Results&)>> m_previewCallbacks;
    QList<std::function<void(int)>> m_progressCallbacks;
    QHash<void*, std::function<void(const std::string&)>> m_lineCallbacks;
    std::string m_name;
    std::string m_replyType;
    std::string m_mismatchId;
    std::chrono::milliseconds m_finalPageTimeout = std::chrono::seconds(PLATE_FINAL_PAGE_TIMEOUT_S);
    quint64 m_outstanding = 0;
    // The optional tells "no completion yet" apart from a completion that carries an empty value.
    std::optional<std::any> m_heldValue;
    std::optional<CompletionCallback> m_heldCallback;
    ReturnCode m_heldCode = ReturnCode::Ok;
    quint32 m_heldRequestId = 0;
    // Stays empty while the earlier triggers succeed, and dispatch() then uses m_heldCode.
    std::optional<ReturnCode> m_firstFailure;
};

} // namespace orv::devices::orvane::hid::report::request
