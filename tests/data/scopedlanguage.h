#pragma once

#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orv::test {

// Makes a language the application's for a test: its catalogue installed and
// its locale the default. The previous default locale comes back afterwards.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(const char* name) { use(name); }
    ~ScopedLanguage()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QLocale::setDefault(m_previous_locale);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

    void use(const char* name)
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        const QLocale locale(QString::fromLatin1(name));
        ASSERT_TRUE(load_translation(m_catalogue, locale));
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_catalogue));
        QLocale::setDefault(locale);
    }

private:
    QLocale m_previous_locale;
    QTranslator m_catalogue;
};

} // namespace orv::test
