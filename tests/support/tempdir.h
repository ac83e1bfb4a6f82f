#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace orv::test {

// A temporary folder that lives as long as the object. While it lives,
// QStandardPaths runs in test mode and QSettings writes into this folder.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    QString path() const;
    std::filesystem::path fs_path() const;
    // The path of `relative` inside the folder.
    QString file(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// A GoogleTest fixture holding a TempDir.
class TempDirTest : public ::testing::Test
{
protected:
    TempDir temp;
};

} // namespace orv::test
