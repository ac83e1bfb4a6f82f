#pragma once

#include <QLocale>
#include <QTranslator>

#include <array>

class QQmlEngine;

// Loads the application's catalogue ":/i18n/app_<language>.qm" for the
// locale's user-interface languages, in Qt's order. Returns whether one was found.
bool load_translation(QTranslator& translator, const QLocale& locale);

// The catalogues of the texts that Qt draws itself: Qt's own for the
// standard buttons and dialogs of Qt Base and the dialogs of Qt Quick, and
// the application's ":/i18n/qtdialogs_<language>.qm" for the labels of Qt
// Quick's dialogs that Qt's catalogues lack.
class QtCatalogues
{
public:
    // Installs the catalogues of the locale's language, Qt's from its
    // translations folder, replacing earlier ones; a language without them
    // leaves none installed.
    void install(const QLocale& locale);

private:
    std::array<QTranslator, 3> m_translators;
};

// Follows a language change: the locale becomes the default, the catalogue is
// swapped (none stays installed when the language has none) and every
// translated text of the views is evaluated anew.
void reload_translation(QTranslator& translator, QQmlEngine& engine, const QLocale& locale);
// The same, with Qt's own catalogues swapped as well.
void reload_translation(QTranslator& translator, QtCatalogues& qt_catalogues, QQmlEngine& engine,
                        const QLocale& locale);
