/*
 * Holds the state of one plate measurement and drives it from trigger to result. measure() fills
 * m_cache and sends the trigger; processIncomingReply() then matches each page to the waiting
 * request, stores it and evaluates the last page of a sequence. Preview sequences go to their
 * callbacks and leave the request waiting, while a final sequence ends in frames, an error or a
 * resend. Pages that arrive while m_cache is empty are logged and dropped, so measure() has to
 * come first.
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

// A paged plate measurement with one setting (the integration time): one
// trigger, then pages of twelve well values assembled into frames of N wells.
// Final pages must arrive in order; one out of order makes the request go out
// again, asking only for the last measurement.
template <typename Out, typename In, int N, quint8 Variant>
class TriggerPlateMeasurement : public RequestReport
{
public:
    using Frame = std::array<float, std::size_t(N)>;
    using Frames = QList<Frame>;
    static constexpr quint16 TRIGGER_ID = PlateReportTraits<Out>::TRIGGER;
    static constexpr quint16 REPLY_ID = PlateReportTraits<Out>::REPLY;
    // Integer division: N must be a multiple of the page size, or the last wells would have no
    // page.
    static constexpr int PAGES_PER_FRAME = N / PLATE_VALUES_PER_PAGE;
    static constexpr int ERROR_REPORT_MISMATCH = 0x8001;

    struct Cache
    {
        // Compared with the time reported in the last final page to tell whether the result
        // belongs to this request.
        qint64 integrationTime = 0;   // µs
        // Number the next final page must carry; preview pages neither check nor advance it.
        int expectedPage = 0;
        Frames measurements;
        Frames previews;
        bool sequenceError = false;
    };

    struct Results
    {
        bool bottomReadout = false;
        Frames frames;
    };

    TriggerPlateMeasurement(ProtocolHandler& protocolHandler, std::string name, std::string replyType,
                            std::string mismatchId)
        : RequestReport(protocolHandler, {TRIGGER_ID, REPLY_ID})
        , m_name(std::move(name))
        , m_replyType(std::move(replyType))
        , m_mismatchId(std::move(mismatchId))
    {
        setDataTimeout(REPLY_ID, PLATE_DEFAULT_TIMEOUT_S);
    }

    void measure(std::chrono::microseconds integrationTime, unsigned char flags, const std::array<bool, std::size_t(N)>& wells,
                 Callback callback = {})
    {
        if (!m_cache)
            m_cache.emplace();
        // A cache left by an unfinished measurement is reused, so each field is reset here; old
        // frames would otherwise mix with the new ones.
        m_cache->measurements.clear();
        m_cache->previews.clear();
        m_cache->integrationTime = integrationTime.count();
        m_cache->expectedPage = 0;
        m_cache->sequenceError = false;
        setDataTimeout(REPLY_ID, plateDataTimeoutSeconds(integrationTime, N));

        Out payload{};
        payload.integration = quint32(integrationTime.count());
        for (int well = 0; well < N; ++well) {
            if (wells[std::size_t(well)])
                selectChannel(payload.channels_selected, std::size_t(well));
        }
        payload.is_ref = 0;
        payload.flags = flags;
        // The cache must be ready before this call, because a page that finds none is discarded.
        protocolHandler().sendReport(makeReport(TRIGGER_ID, payload), {REPLY_ID}, std::move(callback));
    }

    // The wait between final pages; shortened by tests.
    void setFinalPageTimeout(std::chrono::milliseconds timeout) { m_finalPageTimeout = timeout; }

    // Pages still on their way are then treated as unexpected. Registered callbacks stay.
    void clearState() override { m_cache.reset(); }

    // Runs for a final sequence that arrived in order and with the configured integration time.
    void addMeasurementReceivedCallback(std::function<void(const Results&)> callback)
    {
        m_measurementCallbacks.append(std::move(callback));
    }
    void addPreviewReceivedCallback(std::function<void(const Results&)> callback)
    {
        m_previewCallbacks.append(std::move(callback));
    }
    void addProgressCallback(std::function<void(int)> callback) { m_progressCallbacks.append(std::move(callback)); }
    void addMeasurementLineReceivedCallback(void* owner, std::function<void(const std::string&)> callback)
    {
        // One callback per owner: a second registration is ignored until the first is removed, and
        // so is a null owner.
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
        // Comes before the check below, so the line callbacks also see pages that belong to no
        // running measurement.
        logPage(page);
        if (!result.replyId || !m_cache) {
            detail::debug("Got unexpected {} report.", m_replyType);
            // The result must not name a request, as this page contributes nothing to one.
            result.replyId.reset();
            result.state = ProcessingResult::Finished;
            return result;
        }
        if (page.flags & PLATE_PAGE_FINAL) {
            // Page 0 opens a final sequence. Starting from an empty cache lets a repeated sequence
            // replace a partial one, and drops previews that are now outdated.
            if (page.page == 0) {
                m_cache->measurements.clear();
                m_cache->previews.clear();
                m_cache->sequenceError = false;
                m_cache->expectedPage = 0;
            }
            // A repetition of this request asks only for the last measurement.
            auto trigger = awaitingReplyQueue().report(*result.replyId);
            // Done on each final page; setting the flag again changes nothing. The queued trigger
            // is thus already the right one when a gap leads to SendAgain.
            auto out = payloadOf<Out>(trigger);
            out.flags = quint8(out.flags | PLATE_TRIGGER_LAST_MEASUREMENT);
            setPayload(trigger, out);
            protocolHandler().updateReplyQueueReport(*result.replyId, trigger);
            protocolHandler().setDataTimeout(REPLY_ID, m_finalPageTimeout);
        }
        addReportToCache(page);
        // The page's own number decides, not how many arrived: with 32 pages, page 31 ends the
        // sequence even if page 5 was lost. The sequence check catches that gap.
        if (page.page + 1 < page.page_count) {
            result.state = ProcessingResult::AwaitMoreReplies;
            return result;
        }
        return handleLastReportInSequence(page, std::move(result));
    }

private:
    void logPage(const In& page) const
    {
        std::array<float, PLATE_VALUES_PER_PAGE> values{};
        for (int i = 0; i < PLATE_VALUES_PER_PAGE; ++i)
            values[std::size_t(i)] = page.values[std::size_t(i)];
        const std::string line = fmt::format("{}", fmt::join(values, " "));
        detail::logAt(QtDebugMsg, &LogCHidDeviceLog, "{}", line);
        // Iterates over a copy, so a callback may add or remove owners meanwhile.
        const auto callbacks = m_lineCallbacks;
        for (const auto& callback : callbacks)
            callback(line);
    }

    void addReportToCache(const In& page)
    {
        const bool final = page.flags & PLATE_PAGE_FINAL;
        Frames& target = final ? m_cache->measurements : m_cache->previews;
        // The page number alone fixes the place, so a late page still lands on its own wells. With
        // 32 pages per frame, page 33 goes to frame 1, slot 1, which is wells 12 to 23.
        const int frameNumber = page.page / PAGES_PER_FRAME;
        const int slot = page.page % PAGES_PER_FRAME;
        // New frames start as zeros; wells of a page that never came stay zero.
        while (target.size() <= frameNumber)
            target.append(Frame{});
        for (int i = 0; i < PLATE_VALUES_PER_PAGE; ++i)
            target[frameNumber][std::size_t(slot * PLATE_VALUES_PER_PAGE + i)] = page.values[std::size_t(i)];
        if (!final)
            return;
        // After a gap the expected number stands still: if page 5 is lost, page 6 and those after
        // it are all compared with 5. The error flag stays set until the cache is reset for a new
        // sequence.
        if (page.page == m_cache->expectedPage) {
            ++m_cache->expectedPage;
        } else {
            detail::info("Got {} with unexpected sequence number.", m_replyType);
            m_cache->sequenceError = true;
        }
    }

    ProcessingResult handleLastReportInSequence(const In& page, ProcessingResult result)
    {
        const bool bottom = page.flags & PLATE_PAGE_BOTTOM_READOUT;
        if (!(page.flags & PLATE_PAGE_FINAL)) {
            notify(m_previewCallbacks, Results{bottom, m_cache->previews});
            // Emptied so that the next preview sequence does not show values from this one.
            m_cache->previews.clear();
            notifyProgress(page.progress);
            result.state = ProcessingResult::AwaitMoreReplies;
            return result;
        }
        // The duration is in milliseconds: 2500 is logged as 2.5s.
        detail::info("{} measurement completed in {}s", m_name, double(quint32(page.duration)) / 1000.0);
        const qint64 received = quint32(page.integration);
        result.state = ProcessingResult::Finished;
        // A resend makes sense only for the right measurement; with a differing integration time
        // the mismatch below is reported, even if pages were out of order. The cache is emptied
        // but kept, since the repeated pages need it.
        if (received == m_cache->integrationTime && m_cache->sequenceError) {
            detail::critical("There was a sequence error. Requesting last measurement.");
            m_cache->measurements.clear();
            m_cache->previews.clear();
            m_cache->sequenceError = false;
            m_cache->expectedPage = 0;
            result.state = ProcessingResult::SendAgain;
            return result;
        }
        if (received == m_cache->integrationTime) {
            // The callbacks get the frames before they are moved into the request's result.
            Results results{bottom, m_cache->measurements};
            notify(m_measurementCallbacks, results);
            notifyProgress(100);
            results.frames = std::move(m_cache->measurements);
            result.result = std::move(results);
            result.code = ReturnCode::Ok;
        } else {
            constexpr auto text = "Got incompatible {} report: \n\tConfigured: Integration time = {}us "
                                  "\n\tReceived: Integration time = {}us";
            detail::logAt(QtWarningMsg, &LogCHidDevice, text, m_replyType, m_cache->integrationTime, received);
            detail::logAt(QtWarningMsg, &LogCHidDeviceLog, text, m_replyType, m_cache->integrationTime, received);
            result.code = ReturnCode::ReportError;
            protocolHandler().setError(ERROR_REPORT_MISMATCH, m_mismatchId);
        }
        // Success and mismatch both end here; further pages count as unexpected until the next
        // measure().
        m_cache.reset();
        return result;
    }

    static void notify(const QList<std::function<void(const Results&)>>& callbacks, const Results& results)
    {
        // Indexing with a fresh size() and a copied callback stays valid when a callback registers
        // another one and the list reallocates.
        for (qsizetype i = 0; i < callbacks.size(); ++i) {
            const auto callback = callbacks.at(i);
            callback(results);
        }
    }

    void notifyProgress(int percent) const
    {
        for (qsizetype i = 0; i < m_progressCallbacks.size(); ++i) {
            const auto callback = m_progressCallbacks.at(i);
            callback(percent);
        }
    }

    std::optional<Cache> m_cache;
    QList<std::function<void(const Results&)>> m_measurementCallbacks;
    QList<std::function<void(const Results&)>> m_previewCallbacks;
    QList<std::function<void(int)>> m_progressCallbacks;
    QHash<void*, std::function<void(const std::string&)>> m_lineCallbacks;
    std::string m_name;
    std::string m_replyType;
    std::string m_mismatchId;
    std::chrono::milliseconds m_finalPageTimeout = std::chrono::seconds(PLATE_FINAL_PAGE_TIMEOUT_S);
};

} // namespace orv::devices::orvane::hid::report::request
