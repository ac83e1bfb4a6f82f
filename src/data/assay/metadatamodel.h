#pragma once

#include "data/metarow.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data::assay {

class BaseAssay;

namespace detail {
struct MetaDataModelPrivate;
}

// The meta rows of one assay in display order, for the synopsis view. It
// shows a snapshot taken at the last refresh() and answers no display role:
// views ask by the four role names.
class MetaDataModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum DataRoles {
        SectionRole = Qt::UserRole + 1, // "section"
        NameRole,                       // "name": translation id of the label
        ValueRole,                      // "value"
        KindRole,                       // "kind": a Kind as int
    };
    Q_ENUM(DataRoles)

    // How a row's value shows; numbered as MetaRow::Kind.
    enum Kind {
        Text = static_cast<int>(MetaRow::Kind::Text),
        Check = static_cast<int>(MetaRow::Kind::Check),
        Infinity = static_cast<int>(MetaRow::Kind::Infinity),
    };
    Q_ENUM(Kind)

    // Starts without rows; the first refresh() fills it.
    explicit MetaDataModel(BaseAssay* assay, QObject* parent = nullptr);
    ~MetaDataModel() override;

    // Shows another assay from the next refresh() on; no signal.
    void set_assay(BaseAssay* assay);
    BaseAssay* assay() const;
    // Resets the model to the assay's synopsis_meta() (no rows without an assay).
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The parts of a Text row's value as the view translates them, each a map
    // of "id" and "count" (meta_value_parts()).
    Q_INVOKABLE QVariantList value_parts(const QString& value) const;

private:
    std::unique_ptr<detail::MetaDataModelPrivate> d;
};

} // namespace data::assay
