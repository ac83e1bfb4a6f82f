#pragma once

class QAbstractItemModel;

namespace orv::foundation::data {

// The base of every data manager: it keeps the documents of one type and
// shows them as a list model that lives as long as the manager.
class BaseDataManager
{
public:
    virtual ~BaseDataManager();
    // Never null.
    virtual QAbstractItemModel* model() = 0;
};

} // namespace orv::foundation::data
