#pragma once

// Holds the readout controller that a QML test engine's singleton hands out,
// and lets the test release it and resolve the singleton again in a fresh
// engine.
#include "readoutcontroller.h"

#include <QObject>

#include <memory>

namespace orv::foundation::device {
class DeviceManager;
}

class ControllerHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ controller CONSTANT FINAL)

public:
    explicit ControllerHolder(QObject* parent);
    ~ControllerHolder() override;

    QObject* controller() const;
    // Lets go of the controller: it is destroyed.
    Q_INVOKABLE void release();
    // Whether "ReadoutController" reads null in a new engine.
    Q_INVOKABLE bool resolves_to_null_in_new_engine() const;

private:
    QObject* m_raw = nullptr;
    std::shared_ptr<ReadoutController> m_controller;
};
