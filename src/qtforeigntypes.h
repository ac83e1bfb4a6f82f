#pragma once

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Qt's own base types registered without a QML name in "Orvane.App", so that
// properties of these types on the application's classes resolve in the views.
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
