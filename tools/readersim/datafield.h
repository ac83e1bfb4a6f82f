#pragma once

#include "tools/readersim/wire.h"

#include <QByteArray>

#include <cstdint>

namespace orv::tools::readersim {

// One entry of the simulated reader's data-field table. The value is kept in
// its wire encoding: four little-endian bytes for integers and floats, one byte
// for booleans, the raw bytes of a text or byte value (which may be longer than
// one report and then travels in bulk chunks).
struct DataField
{
    QByteArray name;
    std::uint8_t type = wire::FieldInteger;   // type nibble sent in the flags byte
    bool readable = true;
    bool writeable = false;
    QByteArray value;

    std::uint8_t flags() const;

    static DataField integer(const QByteArray& name, std::uint32_t value, bool writeable = false);
    static DataField real(const QByteArray& name, float value, bool writeable = false);
    static DataField boolean(const QByteArray& name, bool value, bool writeable = false);
    static DataField text(const QByteArray& name, const QByteArray& value, bool writeable = false);
    static DataField bytes(const QByteArray& name, const QByteArray& value, bool writeable = false);

    std::uint32_t integerValue() const;
};

// The three words of a status reply.
struct StatusValues
{
    bool initialized = true;
    std::uint8_t occupied = 0;   // 0 empty, 1 occupied, 2 unknown
    std::uint8_t error = 0;
    std::uint32_t uptime = 0;
    bool measuring = false;
    bool bootCompleted = true;
};

} // namespace orv::tools::readersim
