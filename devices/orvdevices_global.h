#pragma once

#include <QtGlobal>

// Symbols of liborvdevices are exported while the library itself is built and
// imported by everything that links it (the application, libtessal, drivers).
#if defined(ORVDEVICES_LIBRARY)
#define ORVDEVICES_EXPORT Q_DECL_EXPORT
#else
#define ORVDEVICES_EXPORT Q_DECL_IMPORT
#endif
