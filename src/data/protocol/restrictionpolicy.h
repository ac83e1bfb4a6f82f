#pragma once

#include "data/protocol/protocolenums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace data::protocol {

// The storage text of a key: its enumerator name, or the decimal number of a
// value outside the enumeration.
std::string restriction_key_name(RestrictionKey key);

// The hidden and read-only marks of one protocol setting, as the views see
// them. The object reads through to the protocol on every access; its signals
// fire only for changes made through the object itself.
class RestrictionPolicy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hidden READ hidden WRITE set_hidden NOTIFY hidden_changed FINAL)
    Q_PROPERTY(bool read_only READ read_only WRITE set_read_only NOTIFY read_only_changed FINAL)

public:
    // Callables bound to one protocol; each holds a plain pointer to it and
    // must not outlive it.
    struct ProtocolAccessor
    {
        std::function<bool(RestrictionKey)> hidden_getter;
        std::function<void(RestrictionKey, bool)> hidden_setter;
        std::function<bool(RestrictionKey)> read_only_getter;
        std::function<void(RestrictionKey, bool)> read_only_setter;
        // While it answers true the object refuses changes of the marks.
        std::function<bool()> locked_getter;
    };

    RestrictionPolicy(ProtocolAccessor accessor, RestrictionKey key);
    ~RestrictionPolicy() override;

    RestrictionKey key() const;

    // False without a getter.
    bool hidden() const;
    // A value equal to the current one, a missing setter or a locked protocol
    // change nothing and emit nothing.
    void set_hidden(bool hidden);
    bool read_only() const;
    void set_read_only(bool read_only);

signals:
    void hidden_changed();
    void read_only_changed();

private:
    using Getter = std::function<bool(RestrictionKey)>;
    using Setter = std::function<void(RestrictionKey, bool)>;

    bool read_mark(const Getter& getter) const;
    void write_mark(const Getter& getter, const Setter& setter, bool value, const char* mark,
                    void (RestrictionPolicy::*changed)());
    bool protocol_locked() const;

    ProtocolAccessor m_accessor;
    RestrictionKey m_key;
};

} // namespace data::protocol
