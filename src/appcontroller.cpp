#include "appcontroller.h"

#include "foundation/data/database.h"
#include "foundation/data/unstoreddocuments.h"
#include "foundation/device/devicemanager.h"
#include "foundation/device/devicemodel.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "utility/controllersingleton.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaEnum>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>
#include <exception>

namespace detail {

namespace app_controller_detail {

auto app_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

// The reference number of the readers sold as the customer edition.
const QString morlace_reference_number = QStringLiteral("XR KTV 417");

QVersionNumber version_of(const std::string& text)
{
    return QVersionNumber::fromString(QString::fromStdString(text));
}

// The type's name ("Warning"), or its number when it is none of the enumerators.
QString notification_type_name(AppNotification::Type type)
{
    const char* key = QMetaEnum::fromType<AppNotification::Type>().valueToKey(static_cast<int>(type));
    return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(type));
}

// The cause of a refused write in the user's words.
QString store_failure_text(const orv::foundation::data::UnstoredDocument& document)
{
    using Cause = orv::foundation::data::StoreFailureCause;
    switch (document.cause) {
    case Cause::DiskFull: return qtTrId("store-failure-cause-disk-full");
    case Cause::ReadOnly: return qtTrId("store-failure-cause-read-only");
    case Cause::Locked: return qtTrId("store-failure-cause-locked");
    case Cause::Damaged: return qtTrId("store-failure-cause-damaged");
    case Cause::Other: break;
    }
    return qtTrId("store-failure-cause-other").arg(QString::fromStdString(document.reason));
}

// The text of a document of the kind that the failed write would have
// stored or deleted, naming it and the cause.
QString unstored_document_message(const orv::foundation::data::UnstoredDocument& document)
{
    const bool assay = document.collection == "assay";
    QString message;
    if (document.removal)
        message = assay ? qtTrId("notification-message-assay-not-deleted")
                        : qtTrId("notification-message-protocol-not-deleted");
    else
        message = assay ? qtTrId("notification-message-assay-not-stored")
                        : qtTrId("notification-message-protocol-not-stored");
    return message.arg(QString::fromStdString(document.name), store_failure_text(document));
}

AppNotification unstored_document_notification(const orv::foundation::data::UnstoredDocument& document)
{
    return AppNotification{
        .title = document.removal ? qtTrId("notification-title-document-not-deleted")
                                  : qtTrId("notification-title-document-not-stored"),
        .message = unstored_document_message(document),
        .type = AppNotification::Type::Error,
    };
}

// Refused writes that share one banner: of one kind and one cause.
struct UnstoredGroup
{
    bool removal = false;
    orv::foundation::data::StoreFailureCause cause = orv::foundation::data::StoreFailureCause::Other;

    bool operator==(const UnstoredGroup&) const = default;
};

UnstoredGroup group_of(const orv::foundation::data::UnstoredDocument& document)
{
    return {document.removal, document.cause};
}

std::vector<orv::foundation::data::UnstoredDocument>
documents_of(const orv::foundation::data::UnstoredDocuments& unstored, const UnstoredGroup& group)
{
    std::vector<orv::foundation::data::UnstoredDocument> documents = unstored.documents();
    std::erase_if(documents, [&group](const auto& document) { return !(group_of(document) == group); });
    return documents;
}

// 'Lactate', 'Glucose'
QString quoted_names(const std::vector<orv::foundation::data::UnstoredDocument>& documents)
{
    QStringList names;
    for (const auto& document : documents)
        names.append(u'\'' + QString::fromStdString(document.name) + u'\'');
    return names.join(QStringLiteral(", "));
}

// One banner for the documents of one group; a single document is named
// with its kind.
AppNotification unstored_group_notification(const std::vector<orv::foundation::data::UnstoredDocument>& documents)
{
    const auto& first = documents.front();
    if (documents.size() == 1)
        return unstored_document_notification(first);
    const int count = static_cast<int>(documents.size());
    const QString message = first.removal ? qtTrId("notification-message-documents-not-deleted")
                                          : qtTrId("notification-message-documents-not-stored");
    return AppNotification{
        .title = first.removal ? qtTrId("notification-title-documents-not-deleted", count)
                               : qtTrId("notification-title-documents-not-stored", count),
        .message = message.arg(quoted_names(documents), store_failure_text(first)),
        .type = AppNotification::Type::Error,
    };
}

// A damaged database that could not be rescued: the readable documents are
// listed, nothing is stored, and the text says what it takes to rescue it.
AppNotification unrescued_damage_notification(const orv::foundation::data::DatabaseDamage& damage)
{
    QString message;
    if (damage.room_needed > 0)
        //% "There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again."
        message = qtTrId("notification-message-database-not-rescued-no-room")
                      .arg(QLocale().formattedDataSize(static_cast<qint64>(damage.room_needed)));
    else
        //% "The rescue failed: %1. The documents that can be read are listed, but no change is stored."
        message = qtTrId("notification-message-database-not-rescued").arg(QString::fromStdString(damage.failure));
    return AppNotification{
        //% "The database is damaged and could not be rescued."
        .title = qtTrId("notification-title-database-not-rescued"),
        .message = message,
        .type = AppNotification::Type::Error,
    };
}

// What the user can do about a refused write of this cause.
QString store_failure_advice(orv::foundation::data::StoreFailureCause cause)
{
    using Cause = orv::foundation::data::StoreFailureCause;
    switch (cause) {
    case Cause::DiskFull: return qtTrId("unstored-documents-advice-disk-full");
    case Cause::ReadOnly: return qtTrId("unstored-documents-advice-read-only");
    case Cause::Locked: return qtTrId("unstored-documents-advice-locked");
    case Cause::Damaged:
    case Cause::Other: break;
    }
    return qtTrId("unstored-documents-advice-other");
}

// The quit question's text: the documents, then one advice for each cause
// among them, in the order the causes first appear.
QString unstored_quit_message(const std::vector<orv::foundation::data::UnstoredDocument>& documents)
{
    QStringList advice;
    for (const auto& document : documents) {
        const QString line = store_failure_advice(document.cause);
        if (!advice.contains(line))
            advice.append(line);
    }
    advice.append(qtTrId("unstored-documents-dialog-then-quit"));
    const int count = static_cast<int>(documents.size());
    return qtTrId("unstored-documents-dialog-message", count).arg(quoted_names(documents)) + QStringLiteral("\n\n")
        + advice.join(u'\n');
}

// A banner of the workspace; one raised for refused writes knows its group.
struct Banner
{
    AppNotification notification;
    std::optional<UnstoredGroup> unstored;
};

} // namespace app_controller_detail

std::optional<orv::foundation::data::DatabaseModifier>
newest_modifier(const std::vector<orv::foundation::data::DatabaseModifier>& modifiers)
{
    const std::string application = QCoreApplication::applicationName().toStdString();
    std::optional<orv::foundation::data::DatabaseModifier> newest;
    for (const auto& modifier : modifiers) {
        if (modifier.name != application)
            continue;
        if (!newest
            || QVersionNumber::compare(app_controller_detail::version_of(modifier.version),
                                       app_controller_detail::version_of(newest->version))
                > 0)
            newest = modifier;
    }
    return newest;
}

class AppControllerPrivate
{
public:
    AppControllerPrivate(AppController* controller, std::shared_ptr<data::ApplicationSettings> application_settings)
        : q(controller)
        , settings(std::move(application_settings))
    {
    }

    void add_notification(AppNotification&& notification)
    {
        add_banner(std::move(notification), std::nullopt);
    }

    void add_banner(AppNotification&& notification, std::optional<app_controller_detail::UnstoredGroup> group)
    {
        app_controller_detail::app_log()->debug("Adding AppNotification:\nTitle: \t{}\nMessage:\t{}\nType:\t{}",
                                                notification.title, notification.message,
                                                app_controller_detail::notification_type_name(notification.type));
        banners.append(app_controller_detail::Banner{std::move(notification), group});
        emit q->notifications_changed();
    }

    // The banner of the group's refused writes: raised when there is none,
    // else brought up to date.
    void raise_unstored(const app_controller_detail::UnstoredGroup& group)
    {
        const auto documents = app_controller_detail::documents_of(*unstored, group);
        if (documents.empty())
            return;
        const auto found = std::find_if(banners.begin(), banners.end(),
                                        [&group](const auto& banner) { return banner.unstored == group; });
        if (found != banners.end()) {
            refresh_unstored();
            return;
        }
        add_banner(app_controller_detail::unstored_group_notification(documents), group);
    }

    // Each banner of refused writes names the documents of its group that
    // still wait; one whose documents are all stored is withdrawn.
    void refresh_unstored()
    {
        bool changed = false;
        for (auto banner = banners.begin(); banner != banners.end();) {
            if (!banner->unstored) {
                ++banner;
                continue;
            }
            const auto documents = app_controller_detail::documents_of(*unstored, *banner->unstored);
            if (documents.empty()) {
                banner = banners.erase(banner);
                changed = true;
                continue;
            }
            AppNotification now = app_controller_detail::unstored_group_notification(documents);
            if (!(now == banner->notification)) {
                banner->notification = std::move(now);
                changed = true;
            }
            ++banner;
        }
        if (changed)
            emit q->notifications_changed();
    }

    // Warns when a newer version of this application wrote the database last.
    // Only informs: start-up goes on whatever the database holds.
    void check_database(const std::shared_ptr<orv::foundation::data::Database>& database)
    {
        std::vector<orv::foundation::data::DatabaseModifier> modifiers;
        try {
            modifiers = database->modifiers();
        } catch (const std::exception& error) {
            app_controller_detail::app_log()->error("Reading the database's writers failed: {}", error.what());
            return;
        }
        const auto newest = newest_modifier(modifiers);
        const QString running_text = QCoreApplication::applicationVersion();
        const QVersionNumber running = QVersionNumber::fromString(running_text);
        const bool newer_writer =
            newest && QVersionNumber::compare(app_controller_detail::version_of(newest->version), running) > 0;
        // A later schema marks the file itself, whoever its writers were.
        const bool newer_schema = database->schema_version() > orv::foundation::data::Database::SCHEMA_VERSION;
        if (!newer_writer && !newer_schema)
            return;
        add_notification(AppNotification{
            .title = qtTrId("notification-title-database-from-future-version"),
            .message = qtTrId("notification-message-database-from-future-version")
                           .arg(newer_writer ? QString::fromStdString(newest->version) : running_text),
            .type = AppNotification::Type::Warning,
        });
    }

    // A damaged database was rebuilt from what could be read: says so, how
    // much was lost, and where the damaged file was kept, with the folder of
    // the copy to open. One that could not be rescued says what it takes.
    // Either notice stays listed among the database notices once its banner
    // is closed.
    void notify_damage(const orv::foundation::data::DatabaseDamage& damage)
    {
        if (!damage.rebuilt) {
            add_database_notice(app_controller_detail::unrescued_damage_notification(damage));
            return;
        }
        AppNotification notice{
            //% "The database was damaged and has been rebuilt."
            .title = qtTrId("notification-title-database-damaged"),
            //% "%n documents could not be read. A copy of the damaged database was kept at %1."
            .message = qtTrId("notification-message-database-damaged", static_cast<int>(damage.unreadable_documents))
                           .arg(QString::fromStdString(damage.copy.string())),
            .type = AppNotification::Type::Error,
            .folder = QUrl::fromLocalFile(QString::fromStdString(damage.copy.parent_path().string())).toString(),
        };
        add_database_notice(std::move(notice));
    }

    void add_database_notice(AppNotification&& notice)
    {
        database_notices.append(notice);
        emit q->database_notices_changed();
        add_notification(std::move(notice));
    }

    // The customer-edition branding follows the reference number that a
    // listed reader reported last.
    void follow_reference_number(const QModelIndex& changed, const QList<int>& roles)
    {
        const int reference_role = orv::foundation::device::DeviceModel::RefNoRole;
        if (!roles.contains(reference_role))
            return;
        const bool customer_edition =
            changed.data(reference_role) == QVariant(app_controller_detail::morlace_reference_number);
        settings->set_custom_application(customer_edition ? data::ApplicationSettings::CustomApplication::Morlace
                                                          : data::ApplicationSettings::CustomApplication::None);
    }

    AppController* q;
    QList<app_controller_detail::Banner> banners;
    QList<AppNotification> database_notices;
    std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored;
    std::shared_ptr<data::ApplicationSettings> settings;
    int features = static_cast<int>(AppController::Feature::All);
};

} // namespace detail

AppController::AppController(const std::shared_ptr<orv::foundation::data::Database>& database,
                             const std::shared_ptr<orv::foundation::device::DeviceManager>& device_manager,
                             std::shared_ptr<data::ApplicationSettings> settings)
    : d(std::make_unique<detail::AppControllerPrivate>(this, std::move(settings)))
{
    d->check_database(database);
    database->on_damage([controller = QPointer<AppController>(this)](const auto& damage) {
        if (controller)
            controller->notify_database_damage(damage);
    });
    connect(device_manager->device_model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex& bottom_right, const QList<int>& roles) {
                d->follow_reference_number(bottom_right, roles);
            });
}

AppController::~AppController() = default;

void AppController::register_qml_instance()
{
    utility::registered_controller<AppController>() = weak_from_this();
}

AppController* AppController::create(QQmlEngine* /*qml_engine*/, QJSEngine* /*js_engine*/)
{
    return utility::registered_controller_for_qml<AppController>();
}

bool AppController::hasFeature(AppController::Feature feature) const
{
    const int bits = static_cast<int>(feature);
    if (bits == 0)
        return d->features == 0;
    return (d->features & bits) == bits;
}

QList<AppNotification> AppController::notifications() const
{
    QList<AppNotification> notifications;
    notifications.reserve(d->banners.size());
    for (const auto& banner : d->banners)
        notifications.append(banner.notification);
    return notifications;
}

QList<AppNotification> AppController::database_notices() const
{
    return d->database_notices;
}

data::ApplicationSettings* AppController::settings_ptr() const
{
    return d->settings.get();
}

int AppController::features() const
{
    return d->features;
}

void AppController::setFeatureEnabled(Feature feature, bool enabled)
{
    const int bits = static_cast<int>(feature);
    d->features = enabled ? (d->features | bits) : (d->features & ~bits);
}

void AppController::add_notification(const AppNotification& notification)
{
    d->add_notification(AppNotification(notification));
}

void AppController::add_notification(AppNotification&& notification)
{
    d->add_notification(std::move(notification));
}

void AppController::notify_database_damage(const orv::foundation::data::DatabaseDamage& damage)
{
    d->notify_damage(damage);
}

void AppController::close_notification(std::size_t index)
{
    if (index >= static_cast<std::size_t>(d->banners.size()))
        return;
    d->banners.removeAt(static_cast<qsizetype>(index));
    emit notifications_changed();
}

void AppController::watch_unstored_documents(std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored)
{
    if (d->unstored)
        d->unstored->disconnect(this);
    d->unstored = std::move(unstored);
    if (!d->unstored)
        return;
    // Queued: the banner names the document as the user's action left it
    // (a readout's assay is named after its first store), and a document
    // stored again before control returns raises none.
    connect(
        d->unstored.get(), &orv::foundation::data::UnstoredDocuments::document_failed, this,
        [this](const orv::foundation::data::UnstoredDocument& failed) {
            const auto* waiting = d->unstored->find(failed.scope, failed.collection, failed.id);
            if (waiting && waiting->removal == failed.removal)
                d->raise_unstored(detail::app_controller_detail::group_of(*waiting));
        },
        Qt::QueuedConnection);
    connect(d->unstored.get(), &orv::foundation::data::UnstoredDocuments::count_changed, this, [this] {
        d->refresh_unstored();
        emit unstored_documents_changed();
    });
    emit unstored_documents_changed();
}

int AppController::unstored_documents() const
{
    return d->unstored ? static_cast<int>(d->unstored->count()) : 0;
}

QString AppController::unstored_documents_message() const
{
    if (!d->unstored || d->unstored->count() == 0)
        return {};
    return detail::app_controller_detail::unstored_quit_message(d->unstored->documents());
}

bool AppController::store_unstored_documents()
{
    return !d->unstored || d->unstored->retry();
}
