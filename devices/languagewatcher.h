#pragma once

#include "devices/orvdevices_global.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QTranslator>

#include <memory>

namespace orv::devices {

// Keeps the catalogues of the library (":/orv/devices/orvdevices_<lang>.qm")
// and of the plug-ins (":/orv/devices/<resource-id>/plugin_<lang>.qm")
// installed for the current default locale. It watches the language-change
// events that reach the application object and reloads when the default
// locale differs from the one last loaded.
class ORVDEVICES_EXPORT LanguageWatcher : public QObject
{
public:
    // Installs itself as event filter on `parent` (the application object),
    // installs the library translator and loads the catalogues.
    explicit LanguageWatcher(QObject* parent);
    ~LanguageWatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadTranslations();
    void loadPluginTranslations();

    QLocale m_locale = QLocale::c();
    QTranslator m_translator;
    QList<std::shared_ptr<QTranslator>> m_pluginTranslators;
};

} // namespace orv::devices
