/*
 * Implements the protocol accessors on a record that the base class holds, reading through
 * record() and changing through edit_record(). Setters share one sequence: compare, store, emit
 * the specific signal, touch, then emit storable_data_changed. Resetting the verification state
 * follows it without the touch. The base is a template parameter, so its members need "this->" to
 * be found.
 */
#pragma once

#include "foundation/data/common/commonbaseimpl.h"
#include "foundation/data/protocol/baseprotocol.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::foundation::data::protocol::v1 {

// Implements the operations of BaseProtocol over a CommonProtocolData record,
// on top of the CommonBaseImpl instance `CommonImpl` over the same record.
template <typename Record, typename Base, typename CommonImpl>
class BaseProtocolImpl : public CommonImpl
{
public:
    using CommonImpl::CommonImpl;

    std::string description() const override { return text(BaseProtocol::description_key()); }
    void set_description(std::string value) override
    {
        set_text(BaseProtocol::description_key(), std::move(value), &BaseProtocol::description_changed);
    }
    std::string supplier() const override { return text(BaseProtocol::supplier_key()); }
    void set_supplier(std::string value) override
    {
        set_text(BaseProtocol::supplier_key(), std::move(value), &BaseProtocol::supplier_changed);
    }
    std::string manual_link() const override { return text(BaseProtocol::manual_link_key()); }
    void set_manual_link(std::string value) override
    {
        set_text(BaseProtocol::manual_link_key(), std::move(value), &BaseProtocol::manual_link_changed);
    }

    std::vector<char> logo() const override
    {
        // A record without a logo entry reads as empty bytes, the same as a stored empty logo.
        const auto* blob = common::detail::find_entry(this->record().blobs, BaseProtocol::logo_key());
        return blob ? blob->content() : std::vector<char>();
    }
    void set_logo(std::vector<char> bytes) override
    {
        // Equal bytes leave before edit_record() is called. Setting an empty logo where none
        // exists therefore creates no entry and emits nothing.
        if (bytes == logo())
            return;
        common::detail::entry(this->edit_record().blobs, BaseProtocol::logo_key()).set_content(bytes);
        emit this->logo_changed();
        this->touch();
        emit this->storable_data_changed();
    }

    // An absent flag counts as not verified.
    bool verified() const override { return this->record().verified.value_or(false); }
    void reset_verification() override
    {
        const Record& current = this->record();
        // This tests presence, not value: a flag stored as false, or a colour alone, is still
        // cleared and announced.
        if (!current.verified && !current.verification_color)
            return;
        Record& changed = this->edit_record();
        changed.verified.reset();
        changed.verification_color.reset();
        // Both fields are cleared before the first signal, so a handler never sees one without the
        // other. Both signals go out even if only one field was set.
        emit this->verified_changed();
        emit this->verification_color_changed();
        emit this->storable_data_changed();
    }
    std::optional<std::string> verification_color() const override { return this->record().verification_color; }

private:
    std::string text(const std::string& key) const { return common::detail::text_value(this->record(), key); }

    // Unchanged: nothing. Otherwise store, announce, touch, ask to be stored.
    void set_text(const std::string& key, std::string value, void (BaseProtocol::*changed)())
    {
        // Compares with what the getter returns, so writing back a value just read, as a property
        // binding may do, neither touches the record nor asks for storing.
        if (value == text(key))
            return;
        common::detail::entry(this->edit_record().texts, key).content = std::move(value);
        // The member pointer lets one function serve all three text properties. The signal follows
        // the store, so a directly connected handler that calls the getter receives the new text.
        emit(this->*changed)();
        this->touch();
        emit this->storable_data_changed();
    }
};

} // namespace orv::foundation::data::protocol::v1
