#pragma once

// Builds the application, shows the main window and runs the event loop.
// Returns the event loop's exit code.
int run_ui(int argc, char* argv[]);
