#pragma once

// The protocol lists under one test table: each kind names its list, its
// protocol class and, where its kind has error checks, how to make a stored
// protocol that has a configuration error.

#include "data/protocol/fendrix/fendrixprotocolmodel.h"
#include "data/protocol/kelvant/kelvantprotocolmodel.h"
#include "data/protocol/pimrose/pimroseprotocolmodel.h"
#include "data/protocol/undecided/undecidedprotocolmodel.h"

#include <memory>
#include <optional>

namespace orv::test {

struct PimroseListKind
{
    using Model = data::protocol::pimrose::PimroseProtocolModel;
    using Protocol = data::protocol::pimrose::PimroseProtocol;
    static constexpr const char* interface_name = "orv::foundation::data::DataModel<PimroseProtocol>";
    static constexpr const char* class_name = "data::protocol::pimrose::PimroseProtocolModel";

    // A stored protocol without a wavelength.
    static std::optional<Protocol> stored_with_errors()
    {
        Protocol::Record record = Protocol().data();
        record.fresh = false;
        return Protocol(std::move(record));
    }
};

struct UndecidedListKind
{
    using Model = data::protocol::undecided::UndecidedProtocolModel;
    using Protocol = data::protocol::undecided::UndecidedProtocol;
    static constexpr const char* interface_name = "orv::foundation::data::DataModel<UndecidedProtocol>";
    static constexpr const char* class_name = "data::protocol::undecided::UndecidedProtocolModel";

    // An undecided protocol has no configuration to check.
    static std::optional<Protocol> stored_with_errors() { return std::nullopt; }
};

struct KelvantListKind
{
    using Model = data::protocol::kelvant::KelvantProtocolModel;
    using Protocol = data::protocol::kelvant::KelvantProtocol;
    static constexpr const char* interface_name = "orv::foundation::data::DataModel<KelvantProtocol>";
    static constexpr const char* class_name = "data::protocol::kelvant::KelvantProtocolModel";

    // A stored protocol without wavelengths.
    static std::optional<Protocol> stored_with_errors()
    {
        Protocol::Record record = Protocol().data();
        record.fresh = false;
        return Protocol(std::move(record));
    }
};

struct FendrixListKind
{
    using Model = data::protocol::fendrix::FendrixProtocolModel;
    using Protocol = data::protocol::fendrix::FendrixProtocol;
    static constexpr const char* interface_name = "orv::foundation::data::DataModel<FendrixProtocol>";
    static constexpr const char* class_name = "data::protocol::fendrix::FendrixProtocolModel";

    // A stored protocol without filter sets.
    static std::optional<Protocol> stored_with_errors()
    {
        Protocol::Record record = Protocol().data();
        record.fresh = false;
        return Protocol(std::move(record));
    }
};

} // namespace orv::test
