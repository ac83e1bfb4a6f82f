#pragma once

// The context object `shellTest` of the shell's view tests: the settings'
// customer edition, which the application controller switches by itself
// only for a reader sold as the customer edition, and a temporary folder for
// the documents a test exports and imports again, and a document whose
// writes the database refuses until the test lets them through.
#include "data/applicationsettings.h"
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
                     std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored, QObject* parent)
        : QObject(parent)
        , m_settings(std::move(settings))
        , m_unstored(std::move(unstored))
    {
    }

    // A listed protocol `name` whose store the database refused (a full
    // disk); its writes fail until let_writes_through().
    Q_INVOKABLE void refuse_store_of(const QString& name)
    {
        m_writable = false;
        m_unstored->failed({.scope = "pmr",
                            .collection = "protocol",
                            .id = name.toStdString(),
                            .name = name.toStdString(),
                            .removal = false,
                            .never_stored = false,
                            .cause = orv::foundation::data::StoreFailureCause::DiskFull,
                            .reason = "database or disk is full"},
                           [this] { return m_writable; });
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
    bool m_writable = true;
    QTemporaryDir m_folder;
};
