#pragma once

// Holds the application and home controllers that a QML test engine's
// singletons hand out, over an empty device list, a database in a temporary
// folder and one logging manager for the whole test program.
#include "appcontroller.h"
#include "homecontroller.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class AppControllersHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* app_controller READ app_controller CONSTANT FINAL)
    Q_PROPERTY(QObject* home_controller READ home_controller CONSTANT FINAL)

public:
    explicit AppControllersHolder(QObject* parent);
    ~AppControllersHolder() override;

    QObject* app_controller() const;
    QObject* home_controller() const;
    Q_INVOKABLE void set_feature_enabled(int feature, bool enabled);
    Q_INVOKABLE void add_warning(const QString& title, const QString& message);

private:
    QTemporaryDir m_folder;
    std::shared_ptr<AppController> m_app;
    std::shared_ptr<HomeController> m_home;
};
