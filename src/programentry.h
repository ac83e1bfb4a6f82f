#pragma once

#include "mainwindowhook.h"

// The program: logging first, the crash-dump backup, the environment lines,
// then run_ui and the closing line with its return code. An exception that
// escapes start-up is logged as critical (on standard error when logging
// itself could not start) and gives the exit code 1.
int run_program(int argc, char* argv[]);

// The same program with a hook on the loaded main window (see run_ui).
int run_program(int argc, char* argv[], const MainWindowHook& on_main_window_loaded);
