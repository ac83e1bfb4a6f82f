#pragma once

#include "foundation/data/record/timetext.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQmlIntegration>

#include <boost/uuid/uuid.hpp>

#include <memory>
#include <string>

namespace orv::foundation::data::common::v1 {

// The base of every stored document (protocol or assay): identity, name,
// last change by the user and device model, over a common record that the
// implementation keeps. `storable_data_changed` tells the owner to store the
// document again.
class CommonBase : public QObject, public std::enable_shared_from_this<CommonBase>
{
    Q_OBJECT
    // Registered without a name: the views reach it only as the base of the
    // application's documents, whose inherited properties then resolve.
    QML_ANONYMOUS
    Q_PROPERTY(QUuid uuid READ q_id CONSTANT FINAL)
    Q_PROPERTY(QDateTime last_modified READ q_last_modified NOTIFY last_modified_changed FINAL)
    Q_PROPERTY(QString name READ q_name WRITE q_set_name NOTIFY name_changed FINAL)
    Q_PROPERTY(orv::foundation::data::common::v1::CommonBase::Type type READ type CONSTANT FINAL)

public:
    // The device model; the same names and values as the record's type.
    enum class Type { Pimrose = 0, Kelvant = 1, Brenlo = 2, Sorvik = 3, Fendrix = 4, Undecided = 5 };
    Q_ENUM(Type)

    // Key prefix of the values every document keeps in its common record.
    static constexpr const char* URN = "orv.foundation.data.common.common";
    // The key of the document's name text.
    static std::string name_key();

    ~CommonBase() override;

    virtual boost::uuids::uuid id() const = 0;
    virtual Type type() const = 0;
    // Stores the writing program; emits only storable_data_changed.
    virtual void set_generator(std::string name, std::string version) = 0;
    virtual std::string generator_name() const = 0;
    virtual std::string generator_version() const = 0;
    virtual std::string name() const = 0;
    virtual void set_name(std::string name) = 0;
    // The last change made through the document (the record's last_user_modified).
    virtual record::TimePoint last_modified() const = 0;
    // Moves the last change to now and emits last_modified_changed.
    virtual void touch() = 0;

    QUuid q_id() const;
    QDateTime q_last_modified() const;
    QString q_name() const;

signals:
    void storable_data_changed();
    void last_modified_changed();
    void name_changed();

public slots:
    void q_set_name(const QString& name);

protected:
    CommonBase();
};

// A time stamp as a UTC date-time in whole milliseconds (truncated toward zero).
QDateTime to_qdatetime(record::TimePoint time);
QUuid to_quuid(const boost::uuids::uuid& id);

} // namespace orv::foundation::data::common::v1
