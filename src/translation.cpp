#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QQmlEngine>

#include <utility>

namespace {

void swap_in(QTranslator& translator, const QLocale& locale)
{
    QCoreApplication::removeTranslator(&translator);
    if (load_translation(translator, locale))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

bool load_translation(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("app"), QStringLiteral("_"), QStringLiteral(":/i18n"), QString());
}

void QtCatalogues::install(const QLocale& locale)
{
    const std::array<std::pair<QString, QString>, 3> catalogues{{
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("qtdeclarative"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("qtdialogs"), QStringLiteral(":/i18n")},
    }};
    for (std::size_t i = 0; i < m_translators.size(); ++i) {
        QTranslator& translator = m_translators[i];
        QCoreApplication::removeTranslator(&translator);
        // A failed load leaves the translator empty.
        const auto& [name, folder] = catalogues[i];
        if (translator.load(locale, name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(&translator);
    }
}

void reload_translation(QTranslator& translator, QQmlEngine& engine, const QLocale& locale)
{
    QLocale::setDefault(locale);
    swap_in(translator, locale);
    engine.retranslate();
}

void reload_translation(QTranslator& translator, QtCatalogues& qt_catalogues, QQmlEngine& engine,
                        const QLocale& locale)
{
    QLocale::setDefault(locale);
    swap_in(translator, locale);
    qt_catalogues.install(locale);
    engine.retranslate();
}
