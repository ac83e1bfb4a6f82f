#include "devices/languagewatcher.h"

#include "devices/logcategories.h"
#include "devices/threadsanitizer.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>

namespace orv::devices {
namespace {
const QString translationRoot = QStringLiteral(":/orv/devices");
} // namespace

LanguageWatcher::LanguageWatcher(QObject* parent)
    : QObject(parent)
{
    if (parent)
        parent->installEventFilter(this);
    // Installed while still empty, so that loading it later needs no reinstall.
    QCoreApplication::installTranslator(&m_translator);
    loadTranslations();
}

// Each translator leaves the application's list by itself when destroyed.
LanguageWatcher::~LanguageWatcher() = default;

bool LanguageWatcher::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The locale comparison also stops the change events that installing our
    // own translators causes from starting another load.
    if (filteredEventType(*event) == QEvent::LanguageChange && QLocale() != m_locale)
        loadTranslations();
    return false;
}

void LanguageWatcher::loadTranslations()
{
    m_locale = QLocale();
    qCInfo(LogCDevices()) << "Loading translations for locale" << m_locale;

    if (m_translator.load(m_locale, QStringLiteral("orvdevices"), QStringLiteral("_"),
                          translationRoot, QStringLiteral(".qm"))) {
        qCInfo(LogCDevices()) << "Successfully loaded common device driver translations.";
    } else {
        qCWarning(LogCDevices()) << "Failed to load common device driver translations.";
    }
    loadPluginTranslations();
}

void LanguageWatcher::loadPluginTranslations()
{
    for (const auto& translator : std::as_const(m_pluginTranslators))
        QCoreApplication::removeTranslator(translator.get());
    m_pluginTranslators.clear();

    QDirIterator folders(translationRoot, QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(m_locale, QStringLiteral("plugin"), QStringLiteral("_"), folder,
                             QStringLiteral(".qm"))) {
            qCInfo(LogCDevices()) << "Successfully loaded device plugin translations from"
                                  << QFileInfo(folder).canonicalPath();
            m_pluginTranslators.append(translator);
            QCoreApplication::installTranslator(translator.get());
        } else {
            qCWarning(LogCDevices()) << "Failed to load device plugin translations from" << folder;
        }
    }
}

} // namespace orv::devices
