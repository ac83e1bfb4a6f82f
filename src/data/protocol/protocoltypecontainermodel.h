#pragma once

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data::protocol {

namespace detail {
struct ProtocolTypeContainerModelPrivate;
}

// The rows of a ProtocolTypeModel whose measurement method is the chosen
// one; no rows until a method is chosen, and none over any other source.
class ProtocolTypeContainerModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Set by the views; read back only because a property needs a getter.
    Q_PROPERTY(QString method READ method WRITE set_method FINAL)
    Q_PROPERTY(int count READ count NOTIFY count_changed FINAL)

public:
    explicit ProtocolTypeContainerModel(QObject* parent = nullptr);
    ~ProtocolTypeContainerModel() override;

    QString method() const;
    // The same text again (compared exactly) changes nothing.
    void set_method(const QString& method);
    // The rows shown.
    int count() const;

signals:
    void count_changed();

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    std::unique_ptr<detail::ProtocolTypeContainerModelPrivate> d;
};

} // namespace data::protocol
