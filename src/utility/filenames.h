#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace utility {

// File names that the views propose in save dialogs. Document names come
// from users and from imported files, so a name is made safe before it
// becomes part of a path: it must name one file in the dialog's folder.
class FileNames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileNames(QObject* parent = nullptr);

    // `name` with every "/", "\" and control character replaced by "_" and
    // its leading dots and blanks dropped; `fallback` when nothing is left.
    static QString proposed_base_name(const QString& name, const QString& fallback);

    Q_INVOKABLE QString proposedBaseName(const QString& name, const QString& fallback) const;
};

} // namespace utility
