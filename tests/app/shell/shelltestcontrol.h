#pragma once

// The context object `shellTest` of the shell's view tests: the settings'
// customer edition, which the application controller switches by itself
// only for a reader sold as the customer edition, and a temporary folder for
// the documents a test exports and imports again, documents whose writes
// the database refuses until the test lets them through, and a damaged
// database mended at start.
#include "appcontroller.h"
#include "data/applicationsettings.h"
#include "foundation/data/database.h"
#include "foundation/data/unstoreddocuments.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class ShellTestControl : public QObject
{
    Q_OBJECT

public:
    ShellTestControl(std::shared_ptr<data::ApplicationSettings> settings,
                     std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored,
                     std::shared_ptr<AppController> app_controller, QObject* parent)
        : QObject(parent)
        , m_settings(std::move(settings))
        , m_unstored(std::move(unstored))
        , m_app_controller(std::move(app_controller))
    {
    }

    // A listed protocol `name` whose store the database refused, for the
    // cause "full" (the disk), "read-only" or "locked"; its writes fail
    // until let_writes_through().
    Q_INVOKABLE void refuse_store_of(const QString& name, const QString& cause = QStringLiteral("full"))
    {
        using Cause = orv::foundation::data::StoreFailureCause;
        m_writable = false;
        m_unstored->failed({.scope = "pmr",
                            .collection = "protocol",
                            .id = name.toStdString(),
                            .name = name.toStdString(),
                            .removal = false,
                            .never_stored = false,
                            .cause = cause == u"read-only" ? Cause::ReadOnly
                                   : cause == u"locked"    ? Cause::Locked
                                                           : Cause::DiskFull,
                            .reason = "database or disk is full"},
                           [this] { return m_writable; });
    }

    // The database was found damaged and mended: `unreadable` documents
    // were lost, the damaged file was copied to `copy`.
    Q_INVOKABLE void damage_database(int unreadable, const QString& copy)
    {
        m_app_controller->notify_database_damage(
            {.copy = copy.toStdString(), .unreadable_documents = static_cast<std::uint64_t>(unreadable)});
    }
    Q_INVOKABLE void let_writes_through() { m_writable = true; }

    Q_INVOKABLE void set_customer_edition(bool active)
    {
        m_settings->set_custom_application(active ? data::ApplicationSettings::CustomApplication::Morlace
                                                  : data::ApplicationSettings::CustomApplication::None);
    }

    // A file URL named `name` in the engine's own temporary folder.
    Q_INVOKABLE QUrl temporary_url(const QString& name) const
    {
        return QUrl::fromLocalFile(QDir(m_folder.path()).filePath(name));
    }

private:
    std::shared_ptr<data::ApplicationSettings> m_settings;
    std::shared_ptr<orv::foundation::data::UnstoredDocuments> m_unstored;
    std::shared_ptr<AppController> m_app_controller;
    bool m_writable = true;
    QTemporaryDir m_folder;
};
