#pragma once

#include <QImage>
#include <QString>

namespace orv::test {

// The environment variable naming the folder screenshots are saved in;
// scripts/screenshots.sh sets it.
inline constexpr char screenshot_dir_variable[] = "ORV_SCREENSHOT_DIR";

// Saves image as "<name>.png" in the folder named by ORV_SCREENSHOT_DIR
// (created when missing), and does nothing while the variable is unset or
// empty. Returns false only when saving was asked for and failed.
bool save_screenshot(const QImage& image, const QString& name);

} // namespace orv::test
