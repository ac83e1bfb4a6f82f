#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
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

    // The file a file dialog chose, as a file URL: Qt's own dialog gives a
    // name typed into it as a bare path, which the controllers refuse as not
    // a local file. Anything that is not an absolute path stays as it is.
    Q_INVOKABLE QUrl chosenFileUrl(const QUrl& chosen) const;
};

} // namespace utility
