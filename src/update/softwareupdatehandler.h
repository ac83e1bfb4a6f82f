#pragma once

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

namespace update {

class AbstractUpdater;

// The application's view of software updates: the status of the platform's
// updater, re-emitted, and the calls to look for and install an update.
class SoftwareUpdateHandler : public QObject
{
    Q_OBJECT
    // Registered without a name: the views reach it as HomeController.update_handler.
    QML_ANONYMOUS
    Q_PROPERTY(UpdateStatus status READ status NOTIFY statusChanged FINAL)

public:
    enum UpdateStatus { NoUpdateAvailable = 0, UpdateAvailable = 1, CheckInProgress = 2, Error = 3 };
    Q_ENUM(UpdateStatus)

    // Over the process's platform updater.
    explicit SoftwareUpdateHandler(QObject* parent = nullptr);
    // Over the given updater (tests script one).
    explicit SoftwareUpdateHandler(std::shared_ptr<AbstractUpdater> updater, QObject* parent = nullptr);
    ~SoftwareUpdateHandler() override;

    UpdateStatus status() const;

signals:
    void statusChanged(update::SoftwareUpdateHandler::UpdateStatus status);

public slots:
    // A silent check shows nothing unless an update is found.
    void refresh(bool silent);
    void refresh();
    void execute();

private:
    std::shared_ptr<AbstractUpdater> m_updater;
};

} // namespace update
