/*
 * Converts the name with Qt's own file name encoding before building the path from the bytes.
 */
#include "localfilepath.h"

#include <QFile>

namespace utility {

std::filesystem::path local_file_path(const QString& local_file)
{
    return std::filesystem::path(QFile::encodeName(local_file).toStdString());
}

} // namespace utility
