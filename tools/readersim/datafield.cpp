/*
 * Encodes typed values into the bytes a data field holds and reads them back as an integer. The
 * typed factories differ only in the type and encoding they pass to make(), which leaves the field
 * readable.
 */
#include "tools/readersim/datafield.h"

#include <bit>
#include <cstring>

namespace orv::tools::readersim {

namespace {

// Lowest byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
QByteArray littleEndian32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

DataField make(const QByteArray& name, std::uint8_t type, QByteArray value, bool writeable)
{
    DataField field;
    field.name = name;
    field.type = type;
    field.writeable = writeable;
    field.value = std::move(value);
    return field;
}

} // namespace

std::uint8_t DataField::flags() const
{
    // The mask keeps the type from spilling into the two access bits.
    return static_cast<std::uint8_t>((readable ? wire::FieldReadable : 0)
                                     | (writeable ? wire::FieldWriteable : 0)
                                     | (type & wire::FieldTypeMask));
}

DataField DataField::integer(const QByteArray& name, std::uint32_t value, bool writeable)
{
    return make(name, wire::FieldInteger, littleEndian32(value), writeable);
}

DataField DataField::real(const QByteArray& name, float value, bool writeable)
{
    // Sends the float's bit pattern, not a rounded number: 1.0f is 0x3F800000, stored as 00 00 80
    // 3F.
    return make(name, wire::FieldFloat, littleEndian32(std::bit_cast<std::uint32_t>(value)), writeable);
}

DataField DataField::boolean(const QByteArray& name, bool value, bool writeable)
{
    return make(name, wire::FieldBoolean, QByteArray(1, value ? '\1' : '\0'), writeable);
}

DataField DataField::text(const QByteArray& name, const QByteArray& value, bool writeable)
{
    return make(name, wire::FieldString, value, writeable);
}

DataField DataField::bytes(const QByteArray& name, const QByteArray& value, bool writeable)
{
    return make(name, wire::FieldBytes, value, writeable);
}

std::uint32_t DataField::integerValue() const
{
    std::uint32_t result = 0;
    // A shorter value reads as if padded with zeros, so a boolean gives 0 or 1; bytes past the
    // fourth are ignored. The cast to unsigned stops a byte such as 0xFF from being sign-extended.
    for (int i = 0; i < 4 && i < value.size(); ++i)
        result |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(value[i])) << (8 * i);
    return result;
}

} // namespace orv::tools::readersim
