#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::lumivo {

namespace detail {
struct RowRecordPrivate;
}

// One row of a model as a record keyed by the model's role names, kept up to
// date while the model's data, rows, layout or content change. `record` is
// undefined while the index names no row. A change is announced only when
// the record differs: every role's value is compared, objects by identity.
// A JavaScript array model gives its element at the index as the record.
class RowRecord : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant model READ model WRITE set_model NOTIFY model_changed FINAL)
    Q_PROPERTY(int index READ index WRITE set_index NOTIFY index_changed FINAL)
    Q_PROPERTY(QVariant record READ record NOTIFY record_changed FINAL)

public:
    explicit RowRecord(QObject* parent = nullptr);
    ~RowRecord() override;

    QVariant model() const;
    void set_model(const QVariant& model);
    int index() const;
    void set_index(int index);
    QVariant record() const;

signals:
    void model_changed();
    void index_changed();
    void record_changed();

private:
    void refresh();
    void connect_item_model();

    std::unique_ptr<detail::RowRecordPrivate> d;
};

} // namespace orv::lumivo
