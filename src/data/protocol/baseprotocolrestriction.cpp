// The editing lock and the restriction marks of BaseProtocol.
#include "data/protocol/baseprotocol.h"

#include "data/protocol/baseprotocolprivate.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QJSEngine>

namespace data::protocol {

namespace detail {

using RestrictionRecord = orv::foundation::data::module::v1::RestrictionPolicy;

RestrictionRecord* BaseProtocolPrivate::restriction_record() const
{
    return find_module(protocol->common_data().restriction_policies, restriction_policy_urn);
}

RestrictionRecord& BaseProtocolPrivate::ensure_restriction_record()
{
    if (auto* record = restriction_record())
        return *record;
    RestrictionRecord initial;
    initial.urn = restriction_policy_urn;
    auto& added = add_module(protocol->common_data().restriction_policies, std::move(initial), restriction_policy_urn);
    orv::foundation::logging::detail::logger(log_c_app())
        ->debug("Adding initial restriction policy to protocol {}", *protocol);
    return added;
}

const RestrictionPolicy::ProtocolAccessor& BaseProtocolPrivate::ensure_restriction_accessor()
{
    if (restriction_accessor)
        return *restriction_accessor;
    BaseProtocol* owner = protocol;
    restriction_accessor = RestrictionPolicy::ProtocolAccessor{
        [owner](RestrictionKey key) { return owner->is_hidden_restriction(key); },
        [owner](RestrictionKey key, bool hidden) { owner->set_hidden_restriction(key, hidden); },
        [owner](RestrictionKey key) { return owner->is_read_only_restriction(key); },
        [owner](RestrictionKey key, bool read_only) { owner->set_read_only_restriction(key, read_only); },
        [owner] { return owner->locked(); },
    };
    return *restriction_accessor;
}

} // namespace detail

bool BaseProtocol::locked() const
{
    const auto* record = d->restriction_record();
    return record && !record->is_password_valid(std::string());
}

bool BaseProtocol::lock(const std::string& password)
{
    if (locked() || password.empty())
        return false;
    auto* record = d->restriction_record();
    if (!record)
        record = &d->ensure_restriction_record();
    record->set_password(password);
    emit locked_changed(locked());
    mark_modified();
    return true;
}

bool BaseProtocol::unlock(const std::string& password)
{
    if (!locked())
        return true;
    auto* record = d->restriction_record();
    if (!record)
        return false;
    const auto log = orv::foundation::logging::detail::logger(log_c_app());
    log->info("Trying to unlock protocol...");
    if (!record->is_password_valid(password)) {
        log->info("Unlock: password wrong");
        return false;
    }
    record->set_password(std::string());
    log->info("Unlock: success");
    emit locked_changed(locked());
    mark_modified();
    return true;
}

bool BaseProtocol::q_lock(const QString& password)
{
    return lock(password.toStdString());
}

bool BaseProtocol::q_unlock(const QString& password)
{
    return unlock(password.toStdString());
}

bool BaseProtocol::is_hidden_restriction(RestrictionKey key) const
{
    const auto* record = d->restriction_record();
    return record && record->is_value_hidden(restriction_key_name(key));
}

bool BaseProtocol::is_read_only_restriction(RestrictionKey key) const
{
    const auto* record = d->restriction_record();
    return record && record->is_value_read_only(restriction_key_name(key));
}

void BaseProtocol::set_hidden_restriction(RestrictionKey key, bool hidden)
{
    d->ensure_restriction_record().set_value_hidden(restriction_key_name(key), hidden);
    mark_modified();
}

void BaseProtocol::set_read_only_restriction(RestrictionKey key, bool read_only)
{
    d->ensure_restriction_record().set_value_read_only(restriction_key_name(key), read_only);
    mark_modified();
}

RestrictionPolicy* BaseProtocol::restriction_policy(RestrictionKey policy)
{
    auto& object = d->restriction_policy_objects[policy];
    if (!object) {
        object = std::make_shared<RestrictionPolicy>(d->ensure_restriction_accessor(), policy);
        // The protocol owns it: the QML engine must never delete it.
        QJSEngine::setObjectOwnership(object.get(), QJSEngine::CppOwnership);
    }
    return object.get();
}

} // namespace data::protocol
