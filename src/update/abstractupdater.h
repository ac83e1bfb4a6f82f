#pragma once

#include "update/softwareupdatehandler.h"

#include <QObject>

namespace update {

// A platform's software updater: looks for and installs application updates
// and reports the outcome through its status.
class AbstractUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(update::SoftwareUpdateHandler::UpdateStatus status READ status WRITE setStatus NOTIFY statusChanged FINAL)

public:
    explicit AbstractUpdater(QObject* parent = nullptr);
    ~AbstractUpdater() override;

    SoftwareUpdateHandler::UpdateStatus status() const;

signals:
    void statusChanged(update::SoftwareUpdateHandler::UpdateStatus status);

public slots:
    // Starts a check; the status is CheckInProgress until the answer.
    virtual void refresh(bool silent) = 0;
    void refresh();
    // Offers a found update for installation; the status stays.
    virtual void execute() = 0;
    // Logs every call; signals only a change.
    void setStatus(update::SoftwareUpdateHandler::UpdateStatus status);

private:
    SoftwareUpdateHandler::UpdateStatus m_status = SoftwareUpdateHandler::NoUpdateAvailable;
};

} // namespace update
