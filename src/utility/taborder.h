#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace utility {

// Places an item among its siblings, whose order is the order of the Tab
// key's focus chain (and of painting): views that make their children in an
// order of their own (a table makes cells as rows scroll into view) keep
// them in reading order with it.
class TabOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TabOrder(QObject* parent = nullptr);

    // Moves `item` just before, or just after, its sibling `sibling`;
    // nothing when either is missing or they are not siblings.
    Q_INVOKABLE void placeBefore(QQuickItem* item, QQuickItem* sibling) const;
    Q_INVOKABLE void placeAfter(QQuickItem* item, QQuickItem* sibling) const;
};

} // namespace utility
