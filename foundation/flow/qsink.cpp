#include "foundation/flow/qsink.h"

namespace orv::foundation::flow {

QSink::QSink(QObject* parent)
    : QObject(parent)
{
}

QSink::~QSink()
{
    // The adapter may refer to this object: release it before the QObject part.
    m_adapter.reset();
}

void QSink::set_adapter(std::unique_ptr<QSinkAdapterBase> adapter)
{
    m_adapter = std::move(adapter);
}

void QSink::update()
{
    if (m_adapter)
        m_adapter->update();
}

} // namespace orv::foundation::flow
