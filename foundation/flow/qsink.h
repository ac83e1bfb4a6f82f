#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace orv::foundation::flow {

// A Qt end point for graph values: update() forwards to an adapter that reads
// a graph output and announces it through value_changed.
class QSink : public QObject
{
    Q_OBJECT

public:
    // What binds a QSink to a graph output.
    class QSinkAdapterBase
    {
    public:
        virtual ~QSinkAdapterBase() = default;
        virtual void update() = 0;
    };

    explicit QSink(QObject* parent = nullptr);
    ~QSink() override;

    void set_adapter(std::unique_ptr<QSinkAdapterBase> adapter);

public Q_SLOTS:
    // Forwards to the adapter; does nothing without one.
    void update();

Q_SIGNALS:
    void value_changed(QVariant value);

private:
    std::unique_ptr<QSinkAdapterBase> m_adapter;
};

} // namespace orv::foundation::flow
