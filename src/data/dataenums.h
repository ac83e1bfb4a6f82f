#pragma once

// The enumerations of namespace data that the views use, offered under the
// element name "Data" (Data.LeftNeighbor, ...). The namespace has one
// meta-object: every enumeration registered with it lives in this header.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace data {
Q_NAMESPACE
QML_NAMED_ELEMENT(Data)

// The neighbouring wells that carry the same component row as a well; a
// plate view draws such wells joined.
enum NeighborDirection {
    NoNeighbors = 0,
    TopNeighbor = 1,
    RightNeighbor = 2,
    BottomNeighbor = 4,
    LeftNeighbor = 8,
};
Q_DECLARE_FLAGS(NeighborDirections, NeighborDirection)
Q_FLAG_NS(NeighborDirections)

} // namespace data

Q_DECLARE_OPERATORS_FOR_FLAGS(data::NeighborDirections)
