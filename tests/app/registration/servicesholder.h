#pragma once

// The application's services on a fresh profile for one QML engine, with the
// controllers that the engine's singletons must hand out.
#include "app/appservices.h"

#include <QObject>

#include <memory>

class ServicesHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* protocol_controller READ protocol_controller CONSTANT FINAL)
    Q_PROPERTY(QObject* readout_controller READ readout_controller CONSTANT FINAL)
    Q_PROPERTY(QObject* result_controller READ result_controller CONSTANT FINAL)
    Q_PROPERTY(QObject* home_controller READ home_controller CONSTANT FINAL)
    Q_PROPERTY(QObject* app_controller READ app_controller CONSTANT FINAL)

public:
    explicit ServicesHolder(QObject* parent);
    ~ServicesHolder() override;

    QObject* protocol_controller() const;
    QObject* readout_controller() const;
    QObject* result_controller() const;
    QObject* home_controller() const;
    QObject* app_controller() const;
    // A new single-sample assay, stored and listed first; the services own it.
    Q_INVOKABLE QObject* add_assay(const QString& name);

private:
    std::unique_ptr<orv::test::AppServices> m_services;
};
