#pragma once

#include "data/protocol/baseprotocol.h"

#include <QObject>
#include <QString>

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

namespace orv::test {

// Records every signal of a protocol as "name(arguments)" in the order the
// recording slots run. Connected after the protocol was built, a slot runs
// after the protocol's own reactions to the same signal: a signal that makes
// the protocol emit others is recorded after them. The own signals of a plate
// or a Pimrose protocol are recorded too.
class ProtocolSignalJournal
{
public:
    explicit ProtocolSignalJournal(data::protocol::BaseProtocol& protocol);

    const std::vector<std::string>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }
    // The entries without "storable_data_changed()" and "last_modified_changed()".
    std::vector<std::string> changes() const;
    int count(const std::string& entry) const;

private:
    template <typename Value>
    static std::string text_of(const Value& value)
    {
        if constexpr (std::is_enum_v<Value>)
            return std::to_string(static_cast<long>(value));
        else if constexpr (std::is_same_v<Value, QString>)
            return value.toStdString();
        else
            return fmt::format("{}", value);
    }

    template <typename Protocol, typename Sender, typename... Args>
    void record(const Protocol& protocol, void (Sender::*signal)(Args...), const char* name)
    {
        QObject::connect(static_cast<const Sender*>(&protocol), signal, &m_context, [this, name](Args... args) {
            std::vector<std::string> texts{text_of(args)...};
            m_entries.push_back(fmt::format("{}({})", name, fmt::join(texts, ",")));
        });
    }

    QObject m_context;
    std::vector<std::string> m_entries;
};

} // namespace orv::test
