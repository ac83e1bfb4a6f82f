#pragma once

#include "update/abstractupdater.h"

#include <memory>

namespace update {

// The updater of Linux builds. There is no application update service for
// Linux: a check never downloads or runs anything and always answers, from the
// event loop like a real check, that no update was found.
class LinuxUpdater : public AbstractUpdater
{
    Q_OBJECT

public:
    // The process's one updater, made on first use.
    static std::shared_ptr<LinuxUpdater> instance();

    LinuxUpdater();
    ~LinuxUpdater() override;

public slots:
    void refresh(bool silent) override;
    void execute() override;

private:
    void answer();
    void log_not_offered();

    bool m_logged = false;
};

} // namespace update
