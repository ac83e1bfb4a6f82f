#pragma once

// The small module records: readout configuration of the single-sample
// reader, byte blob, text and the simple workflow.

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace orv::foundation::data::module::v1 {

struct PimroseReadoutConfig
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::int32_t wavelength = 0;
    bool autostart = true;
    bool operator==(const PimroseReadoutConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(PimroseReadoutConfig, (), (id, urn, wavelength, autostart))

// Bytes kept as standard Base64 text.
struct Blob
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::string base64_content;

    // The decoded bytes; a text that is not strict Base64 gives no bytes and
    // a warning.
    std::vector<char> content() const;
    void set_content(const std::vector<char>& bytes);

    bool operator==(const Blob&) const = default;
};
BOOST_DESCRIBE_STRUCT(Blob, (), (id, urn, base64_content))

struct Text
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::string content;
    bool operator==(const Text&) const = default;
};
BOOST_DESCRIBE_STRUCT(Text, (), (id, urn, content))

struct SimpleWorkflow
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    bool with_blank = false;
    bool operator==(const SimpleWorkflow&) const = default;
};
BOOST_DESCRIBE_STRUCT(SimpleWorkflow, (), (id, urn, with_blank))

} // namespace orv::foundation::data::module::v1
