#pragma once

#include <QSignalTransition>

#include <functional>

namespace utility {

// A signal transition that runs a callback when it fires. Without a callback
// it is a plain signal transition. Created without a source state.
class SignalTransition : public QSignalTransition
{
public:
    using Callback = std::function<void()>;

    SignalTransition(const QObject* sender, const char* signal, Callback&& callback = {});

    template <typename Func>
    SignalTransition(const typename QtPrivate::FunctionPointer<Func>::Object* sender, Func emitted,
                     Callback&& callback = {})
        : QSignalTransition(sender, emitted)
        , m_callback(std::move(callback))
    {
    }

    ~SignalTransition() override;

protected:
    void onTransition(QEvent* event) override;

private:
    Callback m_callback;
};

} // namespace utility
