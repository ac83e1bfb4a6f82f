/*
 * Presents a document's standard C++ and Boost values as Qt types, reading and writing them
 * through virtual methods of the concrete document.
 */
#include "foundation/data/common/commonbase.h"

#include <chrono>

namespace orv::foundation::data::common::v1 {

CommonBase::CommonBase() = default;
CommonBase::~CommonBase() = default;

std::string CommonBase::name_key()
{
    return std::string(URN) + ".name";
}

QUuid CommonBase::q_id() const
{
    return to_quuid(id());
}

QDateTime CommonBase::q_last_modified() const
{
    return to_qdatetime(last_modified());
}

QString CommonBase::q_name() const
{
    return QString::fromStdString(name());
}

void CommonBase::q_set_name(const QString& name)
{
    set_name(name.toStdString());
}

QDateTime to_qdatetime(record::TimePoint time)
{
    // Qt's chrono conversion is compiled out with this compiler; milliseconds
    // since the epoch carry the same instant.
    const auto micros = time.time_since_epoch().count();
    // Integer division drops the remainder: 1234567 microseconds give 1234 ms, and -1500 give -1.
    return QDateTime::fromMSecsSinceEpoch(micros / 1000, Qt::UTC);
}

QUuid to_quuid(const boost::uuids::uuid& id)
{
    // The 16 bytes are passed in stored order, which for Boost is the RFC 4122 order.
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(id.data), 16));
}

} // namespace orv::foundation::data::common::v1
