#include "screenshot.h"

#include <QDir>

namespace orv::test {

bool save_screenshot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable(screenshot_dir_variable);
    if (folder.isEmpty())
        return true;
    QDir dir(folder);
    // mkpath() also succeeds for a folder that already exists, so later screenshots of the same
    // run pass here too.
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    return image.save(dir.filePath(name + QStringLiteral(".png")), "PNG");
}

} // namespace orv::test
