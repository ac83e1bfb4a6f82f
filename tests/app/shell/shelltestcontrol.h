#pragma once

// The context object `shellTest` of the shell's view tests: the settings'
// customer edition, which the application controller switches by itself
// only for a reader sold as the customer edition, and a temporary folder for
// the documents a test exports and imports again.
#include "data/applicationsettings.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class ShellTestControl : public QObject
{
    Q_OBJECT

public:
    ShellTestControl(std::shared_ptr<data::ApplicationSettings> settings, QObject* parent)
        : QObject(parent)
        , m_settings(std::move(settings))
    {
    }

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
    QTemporaryDir m_folder;
};
