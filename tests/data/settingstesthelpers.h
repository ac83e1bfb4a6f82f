/*
 * Gives a test an empty settings store: SetUp names the application and clears the store those
 * names select, the static helpers open a QSettings per call, and TearDown puts the default locale
 * back.
 */
#pragma once

#include "tempdir.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

namespace orv::test {

// A private settings store with the application's names, and the default
// locale restored afterwards.
class SettingsStoreTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Pimrose"));
        // The names must be set first, since a default-constructed QSettings picks its store by
        // them.
        QSettings().clear();
    }
    void TearDown() override { QLocale::setDefault(m_default_locale); }

    static void put(const QString& key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(key, value);
    }
    static QVariant stored(const QString& key) { return QSettings().value(key); }
    static QStringList stored_keys() { return QSettings().allKeys(); }

private:
    QLocale m_default_locale;
};

} // namespace orv::test
