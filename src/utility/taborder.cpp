/*
 * Reorders an item next to a sibling through Qt Quick's stacking calls, and ignores any pair that
 * does not share a parent.
 */
#include "taborder.h"

#include <QQuickItem>

namespace utility {
namespace {

bool are_siblings(const QQuickItem* item, const QQuickItem* sibling)
{
    // The parent must be non-null as well as equal: two items without parents would otherwise
    // compare as siblings.
    return item != nullptr && sibling != nullptr && item != sibling && item->parentItem() != nullptr
           && item->parentItem() == sibling->parentItem();
}

} // namespace

TabOrder::TabOrder(QObject* parent)
    : QObject(parent)
{
}

void TabOrder::placeBefore(QQuickItem* item, QQuickItem* sibling) const
{
    if (are_siblings(item, sibling))
        item->stackBefore(sibling);
}

void TabOrder::placeAfter(QQuickItem* item, QQuickItem* sibling) const
{
    if (are_siblings(item, sibling))
        item->stackAfter(sibling);
}

} // namespace utility
