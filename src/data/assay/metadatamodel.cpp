/*
 * Presents an assay's meta rows as a flat Qt list model. refresh() copies the rows from the assay,
 * and the views then read that copy through the roles, so changes in the assay stay unseen until
 * the next refresh().
 */
#include "data/assay/metadatamodel.h"

#include "data/assay/baseassay.h"

#include <QVariantMap>

#include <utility>
#include <vector>

namespace data::assay {

namespace detail {

struct MetaDataModelPrivate
{
    MetaDataModel* model;
    // Not owned, and may be null. refresh() calls through it, so the assay has to be alive at that
    // moment.
    BaseAssay* assay;
    std::vector<MetaRow> rows;
};

} // namespace detail

MetaDataModel::MetaDataModel(BaseAssay* assay, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<detail::MetaDataModelPrivate>(this, assay))
{
}

MetaDataModel::~MetaDataModel() = default;

void MetaDataModel::set_assay(BaseAssay* assay)
{
    // The rows of the previous assay stay visible until refresh() replaces them.
    d->assay = assay;
}

BaseAssay* MetaDataModel::assay() const
{
    return d->assay;
}

void MetaDataModel::refresh()
{
    // The rows are swapped between the two reset calls, so attached views drop their old indexes
    // and read everything again.
    beginResetModel();
    d->rows = d->assay ? d->assay->synopsis_meta() : std::vector<MetaRow>{};
    endResetModel();
}

int MetaDataModel::rowCount(const QModelIndex& parent) const
{
    // List rows have no children, so a valid parent yields 0.
    return parent.isValid() ? 0 : static_cast<int>(d->rows.size());
}

QVariant MetaDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= d->rows.size())
        return {};
    const MetaRow& row = d->rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SectionRole: return QString::fromStdString(row.section);
    case NameRole: return QString::fromStdString(row.name);
    case ValueRole: return QString::fromStdString(row.value);
    // Passed as a plain int, which QML can compare with this model's Kind values.
    case KindRole: return static_cast<int>(row.kind);
    default: return {};
    }
}

QHash<int, QByteArray> MetaDataModel::roleNames() const
{
    return {{SectionRole, "section"}, {NameRole, "name"}, {ValueRole, "value"}, {KindRole, "kind"}};
}

QVariantList MetaDataModel::value_parts(const QString& value) const
{
    QVariantList parts;
    for (const auto& part : meta_value_parts(value.toStdString()))
        parts.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(part.id)},
                                 {QStringLiteral("count"), part.count}});
    return parts;
}

} // namespace data::assay
