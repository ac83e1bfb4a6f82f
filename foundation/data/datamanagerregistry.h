#pragma once

#include "foundation/data/basedatamanager.h"

#include <boost/core/demangle.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class QAbstractItemModel;

namespace orv::foundation::data {

// The data managers of one family of stored documents, with their list
// models joined into one model (rows of the first registered manager first).
class DataManagerRegistry
{
public:
    DataManagerRegistry();
    ~DataManagerRegistry();
    DataManagerRegistry(const DataManagerRegistry&) = delete;
    DataManagerRegistry& operator=(const DataManagerRegistry&) = delete;

    // Appends the manager and its model; no duplicate test.
    void add_manager(std::shared_ptr<BaseDataManager> manager);
    std::vector<std::shared_ptr<BaseDataManager>> managers() const;
    QAbstractItemModel* model();

    // Creates and adds a manager of type T unless one is registered already,
    // which throws std::runtime_error naming T.
    template <typename T, typename... Args>
    void register_manager(Args&&... args)
    {
        for (const auto& manager : managers()) {
            if (std::dynamic_pointer_cast<T>(manager))
                throw std::runtime_error(already_registered_text(boost::core::demangle(typeid(T).name())));
        }
        add_manager(std::make_shared<T>(std::forward<Args>(args)...));
    }

private:
    static std::string already_registered_text(const std::string& type_name);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace orv::foundation::data
