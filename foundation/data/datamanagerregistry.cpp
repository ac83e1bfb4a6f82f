#include "foundation/data/datamanagerregistry.h"

#include <QConcatenateTablesProxyModel>

namespace orv::foundation::data {

namespace {

// The managers' lists one after another. The lists of one registry share
// their roles; Qt's concatenation names none, so the joined list names those
// of its first list, by which views read the rows.
class JoinedListModel : public QConcatenateTablesProxyModel
{
public:
    QHash<int, QByteArray> roleNames() const override
    {
        const QList<QAbstractItemModel*> sources = sourceModels();
        return sources.isEmpty() ? QConcatenateTablesProxyModel::roleNames() : sources.front()->roleNames();
    }
};

} // namespace

BaseDataManager::~BaseDataManager() = default;

struct DataManagerRegistry::Impl
{
    explicit Impl(DataManagerRegistry* owner) : q(owner) {}

    DataManagerRegistry* q;
    std::vector<std::shared_ptr<BaseDataManager>> managers;
    std::unique_ptr<QConcatenateTablesProxyModel> model = std::make_unique<JoinedListModel>();
};

DataManagerRegistry::DataManagerRegistry() : m_impl(std::make_unique<Impl>(this)) {}

DataManagerRegistry::~DataManagerRegistry()
{
    // The joined model refers to the managers' models; it goes first.
    m_impl->model.reset();
    m_impl->managers.clear();
}

void DataManagerRegistry::add_manager(std::shared_ptr<BaseDataManager> manager)
{
    QAbstractItemModel* source = manager->model();
    m_impl->managers.push_back(std::move(manager));
    m_impl->model->addSourceModel(source);
}

std::vector<std::shared_ptr<BaseDataManager>> DataManagerRegistry::managers() const
{
    return m_impl->managers;
}

QAbstractItemModel* DataManagerRegistry::model()
{
    return m_impl->model.get();
}

std::string DataManagerRegistry::already_registered_text(const std::string& type_name)
{
    return "The given manager type is already registered: " + type_name;
}

} // namespace orv::foundation::data
