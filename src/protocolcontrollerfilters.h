#pragma once

// The predicates with which the protocol controller narrows its lists: the
// stored protocols and the earlier assays by a search text, the assays by
// their similarity to the current protocol, the fitting parameters to those a
// user edits, and the devices to those of the current protocol's reader model
// and, among them, to those that can run it.

#include "device/compatibledevicemodel.h"
#include "utility/sortfilterproxymodel.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <memory>

namespace data::protocol {
class BaseProtocol;
}

namespace detail {

// The kind of a protocol by its class; `Plate` is a plate protocol of none of
// the known reader models.
enum class ProtocolKind { None, Pimrose, Kelvant, Fendrix, Plate, Undecided };

ProtocolKind protocol_kind(const data::protocol::BaseProtocol* protocol);

// A list row's "protocol" value as a protocol of any kind, undecided ones
// included; null for a value that holds none.
data::protocol::BaseProtocol* protocol_in_row_value(const QVariant& value);

// Whether the row of the protocol registry's joined list holds a protocol
// whose listed name, description, supplier or manual link contains the filter
// text, ignoring letter case.
bool protocol_filter_function(const QString& filter, const QModelIndex& index);
// Whether the row holds an assay whose listed name contains the filter text,
// ignoring letter case.
bool assay_filter_function(const QString& filter, const QModelIndex& index);

// Shows the fitting parameters a user edits: the types Base (0) and Limit (3).
bool fitting_parameter_row_filter(const QModelIndex& index);

// The typed devices of the reader model of a protocol kind: single-sample
// readers for Pimrose, both 96-well absorbance variants for Kelvant, 96-well
// fluorescence readers for Fendrix, none for any other kind.
utility::SortFilterProxyModel::FilterFunction device_type_row_filter(ProtocolKind kind);

// Whether a device can run the protocol, judged on copies of the protocol's
// wavelengths or filter sets taken now; never for undecided or no protocol.
device::CompatibleDeviceModel::CompatibilityFunction
compatibility_function(const std::shared_ptr<data::protocol::BaseProtocol>& protocol);

// The assays whose protocol has the evaluation, analysis and fitting algorithm
// of `protocol` (read at each test) while that is a quantitative regression.
utility::SortFilterProxyModel::FilterFunction
similar_assay_predicate(std::shared_ptr<data::protocol::BaseProtocol> protocol);

} // namespace detail
