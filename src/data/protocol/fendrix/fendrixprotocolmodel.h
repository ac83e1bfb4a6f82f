#pragma once

#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "foundation/data/datamodel.h"

#include <QModelIndex>
#include <QObject>
#include <QVariant>

#include <memory>

namespace data::protocol::fendrix {

// The row store of the list, by the name through which qt_metacast finds it.
using FendrixProtocolDataModel = orv::foundation::data::DataModel<FendrixProtocol>;

} // namespace data::protocol::fendrix

Q_DECLARE_INTERFACE(data::protocol::fendrix::FendrixProtocolDataModel, "orv::foundation::data::DataModel<FendrixProtocol>")

namespace data::protocol {
namespace detail {
template <typename Model, typename Protocol>
struct ProtocolListPrivate;
}

namespace fendrix {

// Every stored Fendrix protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class FendrixProtocolModel : public ProtocolListModel, public FendrixProtocolDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::fendrix::FendrixProtocolDataModel)

public:
    FendrixProtocolModel();
    ~FendrixProtocolModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // New default protocols at `row` (0..row count); a negative count is refused.
    Q_INVOKABLE bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void data_rows_adding_begins(int first, int last) override;
    void data_rows_added(int first, int last) override;
    void data_row_changed(int row) override;
    void data_rows_removing_begins(int first, int last) override;
    void data_rows_removed(int first, int last) override;

private:
    std::unique_ptr<data::protocol::detail::ProtocolListPrivate<FendrixProtocolModel, FendrixProtocol>> d;
};

} // namespace fendrix
} // namespace data::protocol
