#include "utility/languagechange.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <list>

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
    // A watcher's call was queued, or has run and it waits again.
    void call_queued() { --m_waiting; }
    void call_ran() { ++m_waiting; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LanguageChangeFilter(QObject* parent)
        : QObject(parent)
    {
    }

    Watchers m_watchers;
    std::size_t m_waiting = 0;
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
        m_filter->call_queued();
        // The application passes the change on to its windows by posting
        // further LanguageChange events. A low-priority event runs after
        // them, so the whole burst ends in one call. Qt drops the event if
        // the watcher is destroyed first.
        QCoreApplication::postEvent(this, new QEvent(run_event_type()), Qt::LowEventPriority);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != run_event_type())
            return QObject::event(event);
        m_pending = false;
        if (m_filter)
            m_filter->call_ran();
        if (m_callback)
            m_callback();
        return true;
    }

private:
    static QEvent::Type run_event_type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    QPointer<LanguageChangeFilter> m_filter;
    std::function<void()> m_callback;
    LanguageChangeFilter::Watchers::iterator m_place;
    bool m_pending = false;
};

bool LanguageChangeFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_waiting > 0) {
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
