#pragma once

#include <QLocale>

class QQmlEngine;
class QTranslator;

// Loads the application's catalogue ":/i18n/app_<language>.qm" for the
// locale's user-interface languages, in Qt's order. Returns whether one was found.
bool load_translation(QTranslator& translator, const QLocale& locale);

// Follows a language change: the locale becomes the default, the catalogue is
// swapped (none stays installed when the language has none) and every
// translated text of the views is evaluated anew.
void reload_translation(QTranslator& translator, QQmlEngine& engine, const QLocale& locale);
