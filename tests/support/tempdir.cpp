/*
 * Points the process-wide QStandardPaths and QSettings at test locations, so two objects alive at
 * once would share that state.
 */
#include "tempdir.h"

#include <QSettings>
#include <QStandardPaths>

namespace orv::test {

TempDir::TempDir()
{
    QStandardPaths::setTestModeEnabled(true);
    // QSettings objects made earlier keep their path; create the folder object before them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

TempDir::~TempDir()
{
    QStandardPaths::setTestModeEnabled(false);
}

QString TempDir::path() const
{
    return m_dir.path();
}

std::filesystem::path TempDir::fs_path() const
{
    return std::filesystem::path(m_dir.path().toStdString());
}

QString TempDir::file(const QString& relative) const
{
    return m_dir.filePath(relative);
}

} // namespace orv::test
