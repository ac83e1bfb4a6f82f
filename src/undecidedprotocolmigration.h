#pragma once

// The records that an undecided protocol becomes once the user chose its
// reader model: a default record of the target kind that carries the
// undecided protocol's reader-independent content after its own.

#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/undecided/undecidedprotocol.h"

namespace detail {

// A default protocol record of the kind (its own new id, time stamps,
// settings and list entries) with the undecided record's validations, blobs,
// restriction policies, tables, texts and workflow steps appended to its own
// lists, in their order, and marked as migrated. A list the undecided record
// lacks leaves the target's list as it is; an empty one makes it present.
data::protocol::pimrose::PimroseProtocol::Record
migrate_undecided_to_pimrose(const data::protocol::undecided::UndecidedProtocol::Record& undecided);
data::protocol::kelvant::KelvantProtocol::Record
migrate_undecided_to_kelvant(const data::protocol::undecided::UndecidedProtocol::Record& undecided);
data::protocol::fendrix::FendrixProtocol::Record
migrate_undecided_to_fendrix(const data::protocol::undecided::UndecidedProtocol::Record& undecided);

} // namespace detail
