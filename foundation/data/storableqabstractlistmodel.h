#pragma once

#include <QAbstractListModel>

namespace orv::foundation::data {

// The base of the list models that hold stored documents.
class StorableQAbstractListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    ~StorableQAbstractListModel() override;

signals:
    // The document of `row` changed its stored data and must be stored.
    void storable_data_changed(int row);
};

} // namespace orv::foundation::data
