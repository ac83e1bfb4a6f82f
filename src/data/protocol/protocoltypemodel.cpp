/*
 * Lists the protocol types known to the application settings with their method and container
 * texts. With settings given, rebuild() fills the cached rows at construction and whenever the
 * known types change; a language change runs it as well. rowCount() and data() only read that
 * cache, and the method and container filter models take the method text from data() through
 * MeasurementTypeRole.
 */
#include "data/protocol/protocoltypemodel.h"

#include "data/applicationsettings.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "utility/languagechange.h"

#include <QString>

#include <optional>
#include <vector>

namespace data::protocol {

namespace detail {

// One cached row: the type is kept as the int that data() hands out, and both texts stay as they
// were at the last rebuild.
struct ProtocolTypeRow
{
    int type = 0;
    QString measurement;
    QString container;
};

struct ProtocolTypeModelPrivate
{
    using Type = data::ApplicationSettings::ProtocolType;

    ProtocolTypeModelPrivate(ProtocolTypeModel* owner, data::ApplicationSettings* known_settings)
        : model(owner), settings(known_settings)
    {
    }

    // The texts come from a temporary protocol of the kind, so that they
    // are the ones its views show.
    template <typename Protocol>
    static ProtocolTypeRow row_of_kind(Type type)
    {
        const Protocol protocol;
        return {static_cast<int>(type), protocol.q_protocol_method(), protocol.q_protocol_container()};
    }

    // The undecided type and types without a protocol class have no row.
    static std::optional<ProtocolTypeRow> row_of(Type type)
    {
        switch (type) {
        case Type::Pimrose: return row_of_kind<data::protocol::pimrose::PimroseProtocol>(type);
        case Type::Kelvant: return row_of_kind<data::protocol::kelvant::KelvantProtocol>(type);
        case Type::Fendrix: return row_of_kind<data::protocol::fendrix::FendrixProtocol>(type);
        default: return std::nullopt;
        }
    }

    void rebuild()
    {
        // The full reset makes attached proxies filter every row again. ProtocolTypeMethodModel
        // needs this, as it judges a row by the rows before it.
        model->beginResetModel();
        rows.clear();
        if (settings) {
            // Rows keep the order of the known types, which decides the row that stands for a
            // method shared by several types.
            for (const Type type : settings->known_protocol_types()) {
                if (auto row = row_of(type))
                    rows.push_back(std::move(*row));
            }
        }
        model->endResetModel();
    }

    ProtocolTypeModel* model;
    // Not owned, and may be null, which leaves the list empty. A language change reads it too, so
    // it has to outlive the model.
    data::ApplicationSettings* settings;
    std::vector<ProtocolTypeRow> rows;
};

} // namespace detail

ProtocolTypeModel::ProtocolTypeModel(data::ApplicationSettings* settings, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<detail::ProtocolTypeModelPrivate>(this, settings))
{
    if (settings) {
        connect(settings, &data::ApplicationSettings::known_protocol_types_changed, this, [this] { d->rebuild(); });
        d->rebuild();
    }
    utility::on_language_change(this, [this] { d->rebuild(); });
}

ProtocolTypeModel::~ProtocolTypeModel() = default;

int ProtocolTypeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->rows.size());
}

QVariant ProtocolTypeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const auto& row = d->rows.at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case ProtocolTypeRole: return row.type;
    case MeasurementTypeRole: return row.measurement;
    case ContainerTypeRole: return row.container;
    default: return {};
    }
}

QHash<int, QByteArray> ProtocolTypeModel::roleNames() const
{
    return {
        {ProtocolTypeRole, QByteArrayLiteral("protocolType")},
        {MeasurementTypeRole, QByteArrayLiteral("measurementType")},
        {ContainerTypeRole, QByteArrayLiteral("containerType")},
    };
}

} // namespace data::protocol
