#pragma once

#include "appnotification.h"
#include "data/applicationsettings.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace orv::foundation::data {
class Database;
struct DatabaseDamage;
struct DatabaseModifier;
class UnstoredDocuments;
} // namespace orv::foundation::data
namespace orv::foundation::device {
class DeviceManager;
}

namespace detail {
class AppControllerPrivate;

// The newest writer among `modifiers` named like this application: the first
// one of the greatest version (read as leading numbers); none when no writer
// has the application's name.
std::optional<orv::foundation::data::DatabaseModifier>
newest_modifier(const std::vector<orv::foundation::data::DatabaseModifier>& modifiers);
} // namespace detail

// The application-wide controller of the views: the notifications the
// workspace shows as banners, the feature flags with which the views hide
// whole sections, and the settings. At construction it warns when the
// database was last written by a newer version of this application; it
// switches the customer-edition branding by the reference number that a
// listed reader reports.
class AppController : public QObject, public std::enable_shared_from_this<AppController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<AppNotification> notifications READ notifications NOTIFY notifications_changed FINAL)
    Q_PROPERTY(data::ApplicationSettings* settings READ settings_ptr CONSTANT FINAL)
    // How many listed documents the database refused to store (or delete).
    Q_PROPERTY(int unstored_documents READ unstored_documents NOTIFY unstored_documents_changed FINAL)
    // What the quit question says of them: how many, their names, and the
    // advice for each cause among them.
    Q_PROPERTY(QString unstored_documents_message READ unstored_documents_message NOTIFY
                   unstored_documents_changed FINAL)
    // The notices about the database itself (a damaged file rebuilt), kept
    // after their banners are closed.
    Q_PROPERTY(QList<AppNotification> database_notices READ database_notices NOTIFY database_notices_changed FINAL)

public:
    // Sections of the views, used as bits of a set.
    enum class Feature { None = 0, Protocols = 1, All = -1 };
    Q_ENUM(Feature)

    // Neither the database nor the device manager is kept after construction.
    AppController(const std::shared_ptr<orv::foundation::data::Database>& database,
                  const std::shared_ptr<orv::foundation::device::DeviceManager>& device_manager,
                  std::shared_ptr<data::ApplicationSettings> settings);
    ~AppController() override;

    // Makes this controller the instance that create() hands out.
    void register_qml_instance();
    // The QML singleton factory: the registered instance while it lives (the
    // engine never owns it), else null.
    static AppController* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    // With None: whether no feature is enabled; otherwise whether every bit of
    // `feature` is.
    Q_INVOKABLE bool hasFeature(AppController::Feature feature) const;

    QList<AppNotification> notifications() const;
    data::ApplicationSettings* settings_ptr() const;
    int features() const;
    // Sets or clears the bits of `feature`; announces nothing.
    void setFeatureEnabled(Feature feature, bool enabled);

    void add_notification(const AppNotification& notification);
    void add_notification(AppNotification&& notification);
    // Says that the database was found damaged and rebuilt: how many
    // documents were lost, where the damaged file was kept (a folder to open).
    void notify_database_damage(const orv::foundation::data::DatabaseDamage& damage);

    // Raises an error notification for the documents whose store or removal
    // fails, one for each cause, naming the documents and the cause; it is
    // withdrawn once they are all stored.
    void watch_unstored_documents(std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored);
    int unstored_documents() const;
    QString unstored_documents_message() const;
    QList<AppNotification> database_notices() const;
    // Tries the refused writes again; true when every document is stored.
    Q_INVOKABLE bool store_unstored_documents();

signals:
    void notifications_changed();
    void unstored_documents_changed();
    void database_notices_changed();

public slots:
    // Removes the notification at `index`; an index outside the list is ignored.
    void close_notification(std::size_t index);

private:
    friend class detail::AppControllerPrivate;
    std::unique_ptr<detail::AppControllerPrivate> d;
};
