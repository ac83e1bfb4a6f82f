#include "translation.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

bool load_translation(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("app"), QStringLiteral("_"), QStringLiteral(":/i18n"), QString());
}

void reload_translation(QTranslator& translator, QQmlEngine& engine, const QLocale& locale)
{
    QLocale::setDefault(locale);
    QCoreApplication::removeTranslator(&translator);
    if (load_translation(translator, locale))
        QCoreApplication::installTranslator(&translator);
    engine.retranslate();
}
