#pragma once

#include "foundation/device/devicemanager.h"
#include "mainwindowhook.h"

#include <QString>

#include <memory>

namespace orv::foundation::logging {
class Manager;
}
namespace orv::foundation::data {
class Database;
class DataManagerRegistry;
class UnstoredDocuments;
} // namespace orv::foundation::data

// Builds the application in its fixed order, shows the main window, runs the
// event loop and takes everything down again. Returns the event loop's exit
// code: -1 when the main window could not be created.
int run_ui(orv::foundation::logging::Manager& manager, int argc, char* argv[]);

// The same start-up for programs built around the application (the screenshot
// player of the test build): `on_main_window_loaded` is called once start-up
// has loaded the main window and done the rest of its work, right before the
// event loop runs; not at all when the main window failed to load.
int run_ui(orv::foundation::logging::Manager& manager, int argc, char* argv[],
           const MainWindowHook& on_main_window_loaded);

// The device manager's configuration at start-up: polling every 2 seconds,
// Pimrose drivers only, the serial-number prefix "ORV" and the firmware update
// service's origin from the environment (ORV_FIRMWARE_UPDATE_URL; none when unset).
orv::foundation::device::DeviceManager::Configuration run_ui_device_configuration();

// Adds every file directly inside `folder` as an application font.
void load_fonts(const QString& folder);

// The start-up's registrations of the document data managers: each loads the
// documents of its kind from the database. A second registration of one kind
// throws std::runtime_error.
// The managers hand the documents whose writes failed to `unstored` (each
// keeps its own without one).
void run_ui_register_protocol_manager(orv::foundation::data::DataManagerRegistry& registry,
                                      std::shared_ptr<orv::foundation::data::Database> database,
                                      std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored = nullptr);
void run_ui_register_assay_manager(orv::foundation::data::DataManagerRegistry& registry,
                                   std::shared_ptr<orv::foundation::data::Database> database,
                                   std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored = nullptr);
void run_ui_register_undecided_protocol_manager(
    orv::foundation::data::DataManagerRegistry& registry, std::shared_ptr<orv::foundation::data::Database> database,
    std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored = nullptr);
// Every data manager in the start-up's order: the Pimrose protocols into the
// protocol registry, the Pimrose assays into the assay registry, then the
// undecided protocols into the protocol registry.
void run_ui_register_data_managers(orv::foundation::data::DataManagerRegistry& protocol_registry,
                                   orv::foundation::data::DataManagerRegistry& assay_registry,
                                   const std::shared_ptr<orv::foundation::data::Database>& database,
                                   const std::shared_ptr<orv::foundation::data::UnstoredDocuments>& unstored = nullptr);
