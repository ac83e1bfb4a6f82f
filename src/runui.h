#pragma once

#include <QString>

namespace orv::foundation::logging {
class Manager;
}

// Builds the application in its fixed order, shows the main window, runs the
// event loop and takes everything down again. Returns the event loop's exit
// code: -1 when the main window could not be created.
int run_ui(orv::foundation::logging::Manager& manager, int argc, char* argv[]);

// Adds every file directly inside `folder` as an application font.
void load_fonts(const QString& folder);
