#pragma once

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orv::foundation::plot::detail {

// Qt's item model and item, registered without a name so that the type of
// Plot::curves and the parent item of a marker resolve in QML.
struct ForeignAbstractItemModel
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

struct ForeignQuickItem
{
    Q_GADGET
    QML_FOREIGN(QQuickItem)
    QML_ANONYMOUS
};

} // namespace orv::foundation::plot::detail
