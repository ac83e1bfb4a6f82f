#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orv::lumivo {

// Mirrors the text of the system clipboard (the clipboard proper, not the
// selection). Writing does not notify by itself: `text_changed` follows from
// the system clipboard's own change signal. It keeps no state of its own.
class Clipboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed FINAL)

public:
    explicit Clipboard(QObject* parent = nullptr);

    QString text() const;
    void set_text(const QString& text);

signals:
    void text_changed(const QString& text);
};

} // namespace orv::lumivo
