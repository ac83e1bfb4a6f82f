#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace orv::foundation::data::common::v1 {

// The device model a stored document belongs to.
enum class Type : std::int32_t {
    Pimrose = 0,   // single-sample absorbance reader
    Kelvant = 1,   // 96-well absorbance reader
    Brenlo = 2,    // 96-well luminescence reader
    Sorvik = 3,    // 384-well luminescence reader
    Fendrix = 4,   // 96-well fluorescence reader
    Undecided = 5, // no device model chosen yet
};
BOOST_DESCRIBE_ENUM(Type, Pimrose, Kelvant, Brenlo, Sorvik, Fendrix, Undecided)

// The program that produced a record.
struct Generator
{
    std::string name;
    std::string version;
    bool operator==(const Generator&) const = default;
};
BOOST_DESCRIBE_STRUCT(Generator, (), (name, version))

} // namespace orv::foundation::data::common::v1
