#pragma once

// Little-endian wire fields. The reader's reports are little-endian whatever
// the host's byte order; these wrappers keep the bytes as they travel and
// convert on access. They hold only bytes, so a struct built from them has no
// padding and its member offsets are the wire offsets.

#include <QtEndian>

#include <fmt/format.h>

#include <array>
#include <type_traits>

namespace orv::devices::orvane::hid {

template <typename T>
class little_endian
{
    static_assert(std::is_arithmetic_v<T>);

public:
    using value_type = T;

    constexpr little_endian() = default;
    explicit little_endian(T value) { *this = value; }

    little_endian& operator=(T value)
    {
        qToLittleEndian<T>(value, m_bytes.data());
        return *this;
    }
    operator T() const { return qFromLittleEndian<T>(m_bytes.data()); }
    T value() const { return *this; }

    bool operator==(const little_endian&) const = default;

private:
    std::array<quint8, sizeof(T)> m_bytes{};
};

using u16_le = little_endian<quint16>;
using i16_le = little_endian<qint16>;
using u32_le = little_endian<quint32>;
using i32_le = little_endian<qint32>;
using f32_le = little_endian<float>;

static_assert(sizeof(u16_le) == 2 && alignof(u16_le) == 1);
static_assert(sizeof(u32_le) == 4 && alignof(u32_le) == 1);
static_assert(sizeof(f32_le) == 4 && std::is_trivially_copyable_v<f32_le>);

} // namespace orv::devices::orvane::hid

// Wire fields format like the value they hold ("{:X}" included).
template <typename T>
struct fmt::formatter<orv::devices::orvane::hid::little_endian<T>> : fmt::formatter<T>
{
    template <typename FormatContext>
    auto format(const orv::devices::orvane::hid::little_endian<T>& field, FormatContext& ctx) const
    {
        return fmt::formatter<T>::format(field.value(), ctx);
    }
};
