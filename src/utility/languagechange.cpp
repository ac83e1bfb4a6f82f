#include "utility/languagechange.h"

#include "devices/threadsanitizer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <list>
#include <utility>
#include <vector>

namespace utility {
namespace {

class LanguageChangeWatcher;

// The one application-wide event filter of all watchers: it tells them of a
// LanguageChange event, and every other event costs it one comparison however
// many watchers exist (every document object keeps some, so a filter of each
// watcher's own made each event of the application pass thousands of them).
// A child of the application, it ends with it.
//
// It counts the watchers that wait for a change (the others have their call
// queued), so that the further LanguageChange events of a burst (a window
// passes one to each of its items) cost nothing once none waits.
//
// The queued calls of a burst run from one posted event of the filter's own,
// not one per watcher: Qt searches the whole queue of posted events for each
// object destroyed while it has one waiting, so with thousands of documents
// (each keeps a few watchers) a quit right after a change of language took
// time growing with the square of the documents.
class LanguageChangeFilter final : public QObject
{
public:
    static LanguageChangeFilter* of(QCoreApplication& application)
    {
        static QPointer<LanguageChangeFilter> filter;
        if (!filter || filter->parent() != &application) {
            filter = new LanguageChangeFilter(&application);
            application.installEventFilter(filter);
        }
        return filter;
    }

    // In the order of their creation; a watcher keeps its place, so that
    // leaving takes constant time however many watch.
    using Watchers = std::list<LanguageChangeWatcher*>;

    // A new watcher waits for a change.
    Watchers::iterator add(LanguageChangeWatcher* watcher)
    {
        ++m_waiting;
        return m_watchers.insert(m_watchers.end(), watcher);
    }
    void remove(Watchers::iterator place, bool waiting)
    {
        if (waiting)
            --m_waiting;
        m_watchers.erase(place);
    }
    // Queues the watcher's call behind those already queued.
    void queue_call(LanguageChangeWatcher* watcher);
    // A watcher's call has run: it waits again.
    void call_ran() { ++m_waiting; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    explicit LanguageChangeFilter(QObject* parent)
        : QObject(parent)
    {
    }

    static QEvent::Type run_event_type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    void run_queued_calls();

    Watchers m_watchers;
    std::size_t m_waiting = 0;
    // The watchers whose call waits, in the order they were told; one that
    // is destroyed meanwhile reads as null and is passed over.
    std::vector<QPointer<LanguageChangeWatcher>> m_queued;
};

// Merges a burst of LanguageChange events into one queued call.
class LanguageChangeWatcher final : public QObject
{
public:
    LanguageChangeWatcher(QObject* context, LanguageChangeFilter* filter, std::function<void()> callback)
        : QObject(context)
        , m_filter(filter)
        , m_callback(std::move(callback))
        , m_place(filter->add(this))
    {
    }

    ~LanguageChangeWatcher() override
    {
        if (m_filter)
            m_filter->remove(m_place, !m_pending);
    }

    void language_changed()
    {
        if (m_pending)
            return;
        m_pending = true;
        m_filter->queue_call(this);
    }

    // The queued call, once the burst has passed.
    void run()
    {
        if (!m_pending)
            return;
        m_pending = false;
        if (m_filter)
            m_filter->call_ran();
        if (m_callback)
            m_callback();
    }

private:
    QPointer<LanguageChangeFilter> m_filter;
    std::function<void()> m_callback;
    LanguageChangeFilter::Watchers::iterator m_place;
    bool m_pending = false;
};

void LanguageChangeFilter::queue_call(LanguageChangeWatcher* watcher)
{
    --m_waiting;
    // The application passes the change on to its windows by posting further
    // LanguageChange events. A low-priority event runs after them, so the
    // whole burst ends in one call of each watcher.
    if (m_queued.empty())
        QCoreApplication::postEvent(this, new QEvent(run_event_type()), Qt::LowEventPriority);
    m_queued.emplace_back(watcher);
}

bool LanguageChangeFilter::event(QEvent* event)
{
    if (event->type() != run_event_type())
        return QObject::event(event);
    run_queued_calls();
    return true;
}

void LanguageChangeFilter::run_queued_calls()
{
    // A call may change the language again, which queues anew behind a new
    // event, or destroy watchers still queued here.
    const auto queued = std::exchange(m_queued, {});
    for (const auto& watcher : queued) {
        if (watcher)
            watcher->run();
    }
}

bool LanguageChangeFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (orv::devices::filteredEventType(*event) == QEvent::LanguageChange && m_waiting > 0) {
        // Newest first, as separate filters of each watcher were asked. A
        // watcher only queues its call here, so the list stays as it is.
        for (auto it = m_watchers.rbegin(); it != m_watchers.rend() && m_waiting > 0; ++it)
            (*it)->language_changed();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace

void on_language_change(QObject* context, std::function<void()> callback)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return;
    new LanguageChangeWatcher(context, LanguageChangeFilter::of(*application), std::move(callback));
}

} // namespace utility
