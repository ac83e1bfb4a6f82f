#pragma once

#include "foundation/data/common/commonbase.h"
#include "foundation/data/common/commontypes.h"
#include "foundation/data/common/recordvalues.h"
#include "foundation/data/record/codec.h"

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <utility>

namespace orv::foundation::data::common::v1 {

// The record's device model as the document's: the enumerator of the same
// name, and a value without a name carried over by its number.
CommonBase::Type to_document_type(Type type);

// Implements the operations of CommonBase over a common record (Record is
// CommonProtocolData or CommonAssayData) that the concrete document holds and
// hands out through edit_record() and record().
template <typename Record, typename Base>
class CommonBaseImpl : public Base
{
public:
    using Base::Base;

    virtual Record& edit_record() = 0;
    virtual const Record& record() const = 0;

    boost::uuids::uuid id() const override { return record().id; }
    CommonBase::Type type() const override { return to_document_type(record().type); }

    void set_generator(std::string name, std::string version) override
    {
        edit_record().generator = Generator{std::move(name), std::move(version)};
        emit this->storable_data_changed();
    }
    std::string generator_name() const override { return record().generator.name; }
    std::string generator_version() const override { return record().generator.version; }

    std::string name() const override { return detail::text_value(record(), CommonBase::name_key()); }
    void set_name(std::string name) override
    {
        if (name == this->name())
            return;
        detail::entry(edit_record().texts, CommonBase::name_key()).content = std::move(name);
        emit this->name_changed();
        touch();
        emit this->storable_data_changed();
    }

    record::TimePoint last_modified() const override { return record().last_user_modified; }
    void touch() override
    {
        edit_record().last_user_modified = record::current_time();
        emit this->last_modified_changed();
    }
};

} // namespace orv::foundation::data::common::v1
