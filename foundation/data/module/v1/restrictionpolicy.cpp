#include "foundation/data/module/v1/restrictionpolicy.h"

#include <botan/hash.h>
#include <botan/hex.h>

#include <memory>

namespace orv::foundation::data::module::v1 {

namespace {

// SHA-256 of the password's bytes followed by the salt's characters, as 64
// lower-case hexadecimal digits.
std::string salted_digest(const std::string& password, const std::string& salt)
{
    const std::unique_ptr<Botan::HashFunction> hash = Botan::HashFunction::create_or_throw("SHA-256");
    hash->update(password);
    hash->update(salt);
    return Botan::hex_encode(hash->final(), false);
}

// Compares without stopping at the first difference, so the time taken does
// not tell how much of a guessed digest was right.
bool equal_in_constant_time(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

void RestrictionPolicy::set_password(const std::string& password)
{
    if (password.empty()) {
        password_sha256.clear();
        salt.clear();
        return;
    }
    salt = record::uuid_text(record::random_uuid());
    password_sha256 = salted_digest(password, salt);
}

bool RestrictionPolicy::is_password_valid(const std::string& password) const
{
    if (password_sha256.empty() && password.empty())
        return true;
    return equal_in_constant_time(salted_digest(password, salt), password_sha256);
}

bool RestrictionPolicy::is_value_hidden(std::string key) const
{
    const auto entry = policy_map.find(key);
    return entry != policy_map.end() && entry->second.hidden;
}

void RestrictionPolicy::set_value_hidden(std::string key, bool hidden)
{
    policy_map[std::move(key)].hidden = hidden;
}

bool RestrictionPolicy::is_value_read_only(std::string key) const
{
    const auto entry = policy_map.find(key);
    return entry != policy_map.end() && entry->second.read_only;
}

void RestrictionPolicy::set_value_read_only(std::string key, bool read_only)
{
    policy_map[std::move(key)].read_only = read_only;
}

} // namespace orv::foundation::data::module::v1
