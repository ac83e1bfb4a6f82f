/*
 * Maps the role numbers of the assay lists to the names QML delegates bind to, so a changed string
 * here breaks those bindings.
 */
#include "data/assay/assaylistmodel.h"

namespace data::assay {

AssayListModel::~AssayListModel() = default;

QHash<int, QByteArray> AssayListModel::roleNames() const
{
    return {
        {IdRole, QByteArrayLiteral("id")},
        {AssayRole, QByteArrayLiteral("assay")},
        {LastModifiedRole, QByteArrayLiteral("last_modified")},
        {NameRole, QByteArrayLiteral("name")},
        {TypeRole, QByteArrayLiteral("type")},
    };
}

} // namespace data::assay
