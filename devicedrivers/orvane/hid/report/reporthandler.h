#pragma once

#include "devicedrivers/orvane/hid/report/protocollog.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

namespace orv::devices::orvane::hid::report {

// The registry of one reader's reports of one kind (request or response
// reports), by interface name. A reader model registers its own variant of a
// general report under the general name, so callers reach the model's
// behaviour by asking for the general class. At most one report per name: the
// first registered one stays.
template <typename T>
class ReportHandler
{
public:
    using RegisteredCallback = std::function<void(const QString& name, bool registered)>;

    ReportHandler() = default;
    ReportHandler(const ReportHandler&) = delete;
    ReportHandler& operator=(const ReportHandler&) = delete;

    std::shared_ptr<T> registerReport(std::shared_ptr<T> report, const QString& name)
    {
        if (!report)
            return nullptr;
        if (const auto existing = m_byName.value(name)) {
            detail::warning("A report for the interface '{}' has already been registered", name.toStdString());
            return existing;
        }
        m_reports.append(report);
        m_byName.insert(name, report);
        // Over a snapshot by index: a callback may add further callbacks.
        for (qsizetype i = 0; i < m_registeredCallbacks.size(); ++i) {
            const auto callback = m_registeredCallbacks.at(i);
            callback(name, true);
        }
        return report;
    }

    // Creates an R in shared ownership and registers it under R's name.
    template <typename R, typename... Args>
    std::shared_ptr<R> registerReport(Args&&... args)
    {
        static_assert(std::is_base_of_v<T, R>);
        auto report = std::make_shared<R>(std::forward<Args>(args)...);
        return std::dynamic_pointer_cast<R>(registerReport(std::static_pointer_cast<T>(report), interfaceName<R>()));
    }

    template <typename R>
    bool reportAvailable() const
    {
        return dynamic_cast<R*>(m_byName.value(interfaceName<R>()).get()) != nullptr;
    }

    // The registered R; check reportAvailable first.
    template <typename R>
    R& report() const
    {
        return dynamic_cast<R&>(*m_byName.value(interfaceName<R>()));
    }

    // Calls `function` with R now when R is available, and again whenever a
    // report is registered under R's name and R is then available.
    template <typename R>
    void callWhenAvailable(std::function<void(R&)> function)
    {
        if (reportAvailable<R>())
            function(report<R>());
        const QString name = interfaceName<R>();
        m_registeredCallbacks.append([this, name, function](const QString& registered, bool) {
            if (registered == name && reportAvailable<R>())
                function(report<R>());
        });
    }

    const QList<std::shared_ptr<T>>& reports() const { return m_reports; }
    std::shared_ptr<T> reportByName(const QString& name) const { return m_byName.value(name); }

private:
    template <typename R>
    static QString interfaceName()
    {
        return QString::fromLatin1(R::INTERFACE);
    }

    QList<std::shared_ptr<T>> m_reports;
    QHash<QString, std::shared_ptr<T>> m_byName;
    QList<RegisteredCallback> m_registeredCallbacks;
};

} // namespace orv::devices::orvane::hid::report
