#pragma once

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <map>
#include <string>

namespace orv::foundation::data::module::v1 {

// The editing lock of a protocol: a salted password digest and, per named
// value, whether it is hidden or read-only. The password itself is never kept.
struct RestrictionPolicy
{
    struct Value
    {
        bool hidden = false;
        bool read_only = false;
        bool operator==(const Value&) const = default;
    };

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::string password_sha256; // 64 lower-case hex digits, empty without a password
    std::string salt;            // 36-character UUID text, empty without a password
    std::map<std::string, Value> policy_map;

    // An empty password removes the lock; any other draws a new salt.
    void set_password(const std::string& password);
    // Compares the salted digest in constant time.
    bool is_password_valid(const std::string& password) const;

    bool is_value_hidden(std::string key) const;
    void set_value_hidden(std::string key, bool hidden);
    bool is_value_read_only(std::string key) const;
    void set_value_read_only(std::string key, bool read_only);

    bool operator==(const RestrictionPolicy&) const = default;
};
BOOST_DESCRIBE_STRUCT(RestrictionPolicy::Value, (), (hidden, read_only))
BOOST_DESCRIBE_STRUCT(RestrictionPolicy, (), (id, urn, password_sha256, salt, policy_map))

} // namespace orv::foundation::data::module::v1
