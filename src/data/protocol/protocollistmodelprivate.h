#pragma once

// What the protocol list of every device model does, written once over the
// list's class and its protocol class. Each list keeps one of these as its
// private part and passes its Qt model operations and the row store's
// notifications on to it.

#include "data/documentlistrows.h"
#include "data/protocol/protocolerror.h"
#include "data/protocol/protocollistmodel.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <vector>

namespace data::protocol::detail {

template <typename Model, typename Protocol>
struct ProtocolListPrivate
{
    explicit ProtocolListPrivate(Model* owner) : model(owner) {}

    void watch_language() { data::detail::announce_names_on_language_change(model, ProtocolListModel::NameRole); }

    QVariant data(const QModelIndex& index, int role) const
    {
        if (!data::detail::list_holds_index(*model, index))
            return {};
        const auto& protocol = model->rows.at(index.row());
        switch (role) {
        case ProtocolListModel::IdRole: return protocol->q_id();
        case ProtocolListModel::ProtocolRole: return QVariant::fromValue(protocol.get());
        case ProtocolListModel::LastModifiedRole: return protocol->q_last_modified();
        case ProtocolListModel::NameRole: {
            const QString name = protocol->q_name();
            return name.isEmpty() ? qtTrId("untitled-protocol-name") : name;
        }
        case ProtocolListModel::StarredRole: return protocol->starred();
        case ProtocolListModel::ErrorRole:
            // A protocol the user is still setting up shows no error; the
            // detection of its own kind is chosen by overload.
            return !protocol->q_is_new() && !detect_protocol_errors(*protocol).isEmpty();
        case ProtocolListModel::TypeRole: return QVariant::fromValue(protocol->type());
        default: return {};
        }
    }

    // New default protocols at `row`, which must lie in 0..row count.
    bool insert_rows(int row, int count)
    {
        if (row < 0 || row > model->rowCount() || count < 0)
            return false;
        std::vector<Protocol> made;
        made.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            made.emplace_back();
        model->add_rows(std::move(made), row);
        return true;
    }

    bool remove_rows(int row, int count) { return data::detail::remove_list_rows(*model, row, count); }

    // The protocols of the new rows report their changes for the row that
    // holds them at the time, found by their id; every change that can change
    // a protocol's errors announces its "error" role.
    void connect_rows(int first, int last)
    {
        for (int row = first; row <= last; ++row)
            connect_protocol(*model->rows.at(row));
    }

    void connect_protocol(Protocol& protocol)
    {
        const auto announce = data::detail::forward_document_signals(model, protocol, ProtocolListModel::NameRole,
                                                                     ProtocolListModel::LastModifiedRole);
        const auto announce_errors = [announce] { announce(ProtocolListModel::ErrorRole); };
        QObject::connect(&protocol, &BaseProtocol::is_new_changed, model, announce_errors);
        connect_error_sources(protocol, model, announce_errors);
    }

    void announce_row_changed(int row) { emit model->dataChanged(model->index(row), model->index(row), {}); }

    Model* model;
};

} // namespace data::protocol::detail
