/*
 * Passes text straight to and from the system clipboard and forwards its change signal to QML; a
 * QGuiApplication must exist first.
 */
#include "lumivo/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orv::lumivo {

Clipboard::Clipboard(QObject* parent)
    : QObject(parent)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::changed, this, [this, clipboard](QClipboard::Mode mode) {
        // Changes of the selection arrive through the same signal and are dropped here.
        if (mode == QClipboard::Clipboard)
            emit text_changed(clipboard->text(QClipboard::Clipboard));
    });
}

QString Clipboard::text() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void Clipboard::set_text(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace orv::lumivo
