#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One banner of the main workspace: a translated title and message and a
// severity by which the views colour it. QML never creates one.
class AppNotification
{
    Q_GADGET
    // Qt 6.4 names value types only in lower case; the enumeration gets the
    // upper-case name through the namespace below.
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString message MEMBER message FINAL)
    Q_PROPERTY(Type type MEMBER type FINAL)
    // A folder the banner offers to open (a local file URL), or empty.
    Q_PROPERTY(QString folder MEMBER folder FINAL)

public:
    enum class Type { Error = 0, Warning = 1, Info = 2 };
    Q_ENUM(Type)

    QString title;
    QString message;
    Type type = Type::Info;
    QString folder;

    bool operator==(const AppNotification&) const = default;
};

// QML reads the severities as AppNotification.Warning.
namespace AppNotificationForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AppNotification)
QML_NAMED_ELEMENT(AppNotification)
} // namespace AppNotificationForeign
