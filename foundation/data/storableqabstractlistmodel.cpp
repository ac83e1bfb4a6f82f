/*
 * Defines the list model base's virtual destructor outside the class.
 */
#include "foundation/data/storableqabstractlistmodel.h"

namespace orv::foundation::data {

StorableQAbstractListModel::~StorableQAbstractListModel() = default;

} // namespace orv::foundation::data
