#pragma once

// What the protocol list of every device model does, written once over the
// list's class and its protocol class. Each list keeps one of these as its
// private part and passes its Qt model operations and the row store's
// notifications on to it.

#include "data/protocol/protocolerror.h"
#include "data/protocol/protocollistmodel.h"
#include "utility/languagechange.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <boost/uuid/uuid.hpp>

#include <vector>

namespace data::protocol::detail {

template <typename Model, typename Protocol>
struct ProtocolListPrivate
{
    explicit ProtocolListPrivate(Model* owner) : model(owner) {}

    // Empty names are shown in the language of the moment: after a change
    // of language every row's name is announced again.
    void watch_language()
    {
        Model* list = model;
        utility::on_language_change(list, [list] {
            const int count = list->rowCount();
            if (count > 0)
                emit list->dataChanged(list->index(0), list->index(count - 1), {ProtocolListModel::NameRole});
        });
    }

    QVariant data(const QModelIndex& index, int role) const
    {
        const QModelIndex parent = index.model() ? index.parent() : QModelIndex();
        if (!model->hasIndex(index.row(), index.column(), parent))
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

    // A range that is empty or reaches past the last row removes nothing.
    bool remove_rows(int row, int count)
    {
        const int rows = model->rowCount();
        if (row < 0 || row >= rows || count < 1 || count > rows - row)
            return false;
        model->remove_rows(row, count);
        return true;
    }

    // The protocols of the new rows report their changes for the row that
    // holds them at the time, found by their id.
    void connect_rows(int first, int last)
    {
        for (int row = first; row <= last; ++row)
            connect_protocol(*model->rows.at(row));
    }

    void connect_protocol(Protocol& protocol)
    {
        using Common = orv::foundation::data::common::v1::CommonBase;
        Model* list = model;
        const boost::uuids::uuid id = protocol.id();
        const auto announce = [list, id](int role) {
            const int row = list->row_of(id);
            if (row >= 0)
                emit list->dataChanged(list->index(row), list->index(row), {role});
        };
        QObject::connect(&protocol, &Common::storable_data_changed, list, [list, id] {
            const int row = list->row_of(id);
            if (row >= 0)
                emit list->storable_data_changed(row);
        });
        QObject::connect(&protocol, &Common::name_changed, list,
                         [announce] { announce(ProtocolListModel::NameRole); });
        QObject::connect(&protocol, &Common::last_modified_changed, list,
                         [announce] { announce(ProtocolListModel::LastModifiedRole); });
        QObject::connect(&protocol, &BaseProtocol::is_new_changed, list,
                         [announce] { announce(ProtocolListModel::ErrorRole); });
    }

    void announce_row_changed(int row) { emit model->dataChanged(model->index(row), model->index(row), {}); }

    Model* model;
};

} // namespace data::protocol::detail
