/*
 * Gives the views two switchable marks of one protocol setting without storing either: reads and
 * writes go through the accessor's callables to the protocol. Both public setters share one path,
 * which drops a write that changes nothing, refuses one on a locked protocol, and emits only after
 * the protocol has been told.
 */
#include "data/protocol/restrictionpolicy.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QMetaEnum>

#include <utility>

namespace data::protocol {

std::string restriction_key_name(RestrictionKey key)
{
    const char* name = QMetaEnum::fromType<RestrictionKey>().valueToKey(static_cast<int>(key));
    return name ? std::string(name) : std::to_string(static_cast<int>(key));
}

RestrictionPolicy::RestrictionPolicy(ProtocolAccessor accessor, RestrictionKey key)
    : m_accessor(std::move(accessor)), m_key(key)
{
}

RestrictionPolicy::~RestrictionPolicy() = default;

RestrictionKey RestrictionPolicy::key() const
{
    return m_key;
}

bool RestrictionPolicy::hidden() const
{
    return read_mark(m_accessor.hidden_getter);
}

void RestrictionPolicy::set_hidden(bool hidden)
{
    write_mark(m_accessor.hidden_getter, m_accessor.hidden_setter, hidden, "hidden",
               &RestrictionPolicy::hidden_changed);
}

bool RestrictionPolicy::read_only() const
{
    return read_mark(m_accessor.read_only_getter);
}

void RestrictionPolicy::set_read_only(bool read_only)
{
    write_mark(m_accessor.read_only_getter, m_accessor.read_only_setter, read_only, "read-only",
               &RestrictionPolicy::read_only_changed);
}

// Calling an empty std::function throws, so a missing getter is answered here with false.
bool RestrictionPolicy::read_mark(const Getter& getter) const
{
    return getter ? getter(m_key) : false;
}

// The order of the checks matters: writing true over true returns first, so it logs no warning
// even on a locked protocol. The signal follows the setter, so a slot that reads the mark back
// asks the protocol after the change.
void RestrictionPolicy::write_mark(const Getter& getter, const Setter& setter, bool value, const char* mark,
                                   void (RestrictionPolicy::*changed)())
{
    if (value == read_mark(getter) || !setter)
        return;
    // The password protects the marks: the views must not change them on a
    // locked protocol, whatever they show.
    if (protocol_locked()) {
        orv::foundation::logging::detail::logger(log_c_app())
            ->warn("The protocol is locked: the {} mark of {} stays unchanged.", mark, restriction_key_name(m_key));
        return;
    }
    setter(m_key, value);
    emit(this->*changed)();
}

// Without a locked_getter the protocol counts as unlocked.
bool RestrictionPolicy::protocol_locked() const
{
    return m_accessor.locked_getter && m_accessor.locked_getter();
}

} // namespace data::protocol
