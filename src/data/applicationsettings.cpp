#include "data/applicationsettings.h"

#include "data/csvoptions.h"

#include <QMetaEnum>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace data {
namespace detail {

struct ApplicationSettingsPrivate
{
    ApplicationSettings::CustomApplication custom_application = ApplicationSettings::CustomApplication::None;
    ApplicationSettings::Theme theme = ApplicationSettings::Theme::Light;
    bool auto_update = false;
    ApplicationSettings::TelemetryConsent telemetry_consent = ApplicationSettings::TelemetryConsent::NoTelemetry;
    QUuid installation_id;
    // Created first: it loads its own group.
    std::unique_ptr<CsvOptions> csv_options = std::make_unique<CsvOptions>();
    QLocale locale = QLocale::system();
    QList<int> known_protocol_types;
    // Set by tests only; the build's types otherwise.
    std::optional<QList<ApplicationSettings::ProtocolType>> available_types_for_tests;
    // Set by tests only; this build is no preview build.
    bool preview_build_for_tests = false;
    bool show_welcome_page = false;
};

const QList<orv::foundation::data::common::v1::CommonBase::Type>& available_protocol_types()
{
    static const QList<orv::foundation::data::common::v1::CommonBase::Type> types{
        orv::foundation::data::common::v1::CommonBase::Type::Pimrose};
    return types;
}

void use_available_protocol_types_for_tests(ApplicationSettings& settings,
                                            const QList<orv::foundation::data::common::v1::CommonBase::Type>& types)
{
    settings.d->available_types_for_tests = types;
    emit settings.known_protocol_types_changed();
}

void use_preview_build_for_tests(ApplicationSettings& settings, bool preview)
{
    settings.d->preview_build_for_tests = preview;
}

} // namespace detail

namespace {

using ProtocolType = ApplicationSettings::ProtocolType;

constexpr auto settings_group = "ApplicationSettings";
// Keys of an earlier layout, at the top level of the store; moved into the
// group on the first start that finds them.
constexpr auto legacy_prefix = "data.ApplicationSettings";

// A decimal number read the way std::stoi reads it: leading white space and a
// sign are skipped, reading stops at the first non-digit; nothing read or a
// value outside int fails.
std::optional<int> leading_int(const QByteArray& text)
{
    const char* begin = text.constData();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// An enumerated value from stored text: exactly (case-sensitively) the name
// of an enumerator, else a leading decimal number, whether or not the
// enumeration has that value.
std::optional<int> enum_value_from_text(const QMetaEnum& meta, const QVariant& stored)
{
    const QByteArray text = stored.toString().toUtf8();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (text == meta.key(i))
            return meta.value(i);
    }
    return leading_int(text);
}

template <typename Enum>
std::optional<Enum> enum_from_text(const QVariant& stored)
{
    const auto value = enum_value_from_text(QMetaEnum::fromType<Enum>(), stored);
    return value ? std::optional<Enum>(static_cast<Enum>(*value)) : std::nullopt;
}

// The stored text of an enumerated value: its enumerator name, or the empty
// text for a value the enumeration does not name.
template <typename Enum>
QString enum_text(Enum value)
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return key ? QString::fromLatin1(key) : QString();
}

// Protocol types are stored by name where they have one, else as a number, so
// that a type of a later build survives.
QString protocol_type_text(int type)
{
    const char* key = QMetaEnum::fromType<ProtocolType>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(type);
}

void store(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(settings_group));
    settings.setValue(key, value);
    settings.endGroup();
}

QString legacy_key(const char* name)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(legacy_prefix), QLatin1String(name));
}

} // namespace

ApplicationSettings::ApplicationSettings()
    : d(std::make_unique<detail::ApplicationSettingsPrivate>())
{
    load();
}

ApplicationSettings::~ApplicationSettings() = default;

void ApplicationSettings::load()
{
    {
        // Legacy values go through the setters, so a value that differs from
        // the one before loading lands under the group's key.
        QSettings settings;
        if (const QString key = legacy_key("custom_application"); settings.contains(key)) {
            set_custom_application(enum_from_text<CustomApplication>(settings.value(key)).value_or(d->custom_application));
            settings.remove(key);
        }
        if (const QString key = legacy_key("theme"); settings.contains(key)) {
            set_theme(enum_from_text<Theme>(settings.value(key)).value_or(d->theme));
            settings.remove(key);
        }
        if (const QString key = legacy_key("auto_update"); settings.contains(key)) {
            set_auto_update(settings.value(key).toBool());
            settings.remove(key);
        }
    }

    QSettings settings;
    settings.beginGroup(QLatin1String(settings_group));
    if (const auto value = enum_from_text<CustomApplication>(settings.value(QStringLiteral("custom_application"))))
        set_custom_application(*value);

    if (settings.contains(QStringLiteral("installation_id"))) {
        // A value that is no UUID stays null and is not replaced.
        d->installation_id = settings.value(QStringLiteral("installation_id")).toUuid();
    } else {
        d->installation_id = QUuid::createUuid();
        settings.setValue(QStringLiteral("installation_id"), d->installation_id);
        settings.sync();
    }

    if (const auto value = enum_from_text<Theme>(settings.value(QStringLiteral("theme"))))
        set_theme(*value);
    if (const auto value = enum_from_text<TelemetryConsent>(settings.value(QStringLiteral("telemetry_consent"))))
        set_telemetry_consent(*value);
    set_auto_update(settings.value(QStringLiteral("auto_update"), d->auto_update).toBool());

    // Only the language is stored; its default territory and script come back.
    bool language_ok = false;
    const int language = settings.value(QStringLiteral("language")).toInt(&language_ok);
    if (language_ok)
        set_locale(QLocale(static_cast<QLocale::Language>(language & 0xffff), QLocale::AnyScript, QLocale::AnyTerritory));
    else
        d->locale = QLocale(QStringLiteral("en_US"));

    d->known_protocol_types.clear();
    const QStringList stored_types = settings.value(QStringLiteral("known_protocol_types")).toStringList();
    for (const QString& text : stored_types) {
        if (const auto type = enum_value_from_text(QMetaEnum::fromType<ProtocolType>(), text))
            d->known_protocol_types.append(*type);
    }
    d->show_welcome_page = d->known_protocol_types.isEmpty();
}

ApplicationSettings::CustomApplication ApplicationSettings::custom_application() const
{
    return d->custom_application;
}

void ApplicationSettings::set_custom_application(CustomApplication value)
{
    if (value == d->custom_application)
        return;
    d->custom_application = value;
    store(QStringLiteral("custom_application"), enum_text(value));
    emit custom_application_changed();
}

ApplicationSettings::Theme ApplicationSettings::theme() const
{
    return d->theme;
}

void ApplicationSettings::set_theme(const Theme& value)
{
    if (value == d->theme)
        return;
    d->theme = value;
    store(QStringLiteral("theme"), enum_text(value));
    emit theme_changed();
}

bool ApplicationSettings::auto_update() const
{
    return d->auto_update;
}

void ApplicationSettings::set_auto_update(bool value)
{
    if (value == d->auto_update)
        return;
    d->auto_update = value;
    store(QStringLiteral("auto_update"), value);
    emit auto_update_changed();
}

ApplicationSettings::TelemetryConsent ApplicationSettings::telemetry_consent() const
{
    return d->telemetry_consent;
}

void ApplicationSettings::set_telemetry_consent(TelemetryConsent value)
{
    if (value == d->telemetry_consent)
        return;
    d->telemetry_consent = value;
    store(QStringLiteral("telemetry_consent"), enum_text(value));
    emit telemetry_consent_changed();
}

QUuid ApplicationSettings::installation_id() const
{
    return d->installation_id;
}

CsvOptions* ApplicationSettings::csv_options_raw() const
{
    return d->csv_options.get();
}

QLocale ApplicationSettings::locale() const
{
    return d->locale;
}

void ApplicationSettings::set_locale(const QLocale& locale)
{
    if (locale == d->locale)
        return;
    d->locale = locale;
    store(QStringLiteral("language"), static_cast<int>(locale.language()));
    emit locale_changed();
}

QList<ApplicationSettings::ProtocolType> ApplicationSettings::known_protocol_types() const
{
    QList<ProtocolType> result;
    const QList<ProtocolType>& available = d->available_types_for_tests
        ? *d->available_types_for_tests
        : detail::available_protocol_types();
    for (const int type : d->known_protocol_types) {
        if (available.contains(static_cast<ProtocolType>(type)))
            result.append(static_cast<ProtocolType>(type));
    }
    return result;
}

QList<int> ApplicationSettings::known_protocol_types_int() const
{
    QList<int> result;
    for (const ProtocolType type : known_protocol_types())
        result.append(static_cast<int>(type));
    return result;
}

void ApplicationSettings::add_protocol_type(ProtocolType type)
{
    if (d->known_protocol_types.contains(static_cast<int>(type)))
        return;
    d->known_protocol_types.append(static_cast<int>(type));
    // The whole list is written, types this build does not offer included.
    QStringList texts;
    for (const int known : d->known_protocol_types)
        texts.append(protocol_type_text(known));
    store(QStringLiteral("known_protocol_types"), texts);
    emit known_protocol_types_changed();
}

void ApplicationSettings::register_protocol_type(int type)
{
    switch (static_cast<ProtocolType>(type)) {
    case ProtocolType::Pimrose:
    case ProtocolType::Kelvant:
    case ProtocolType::Fendrix:
        add_protocol_type(static_cast<ProtocolType>(type));
        break;
    default:
        break;
    }
}

bool ApplicationSettings::show_welcome_page() const
{
    return d->show_welcome_page;
}

void ApplicationSettings::set_show_welcome_page(bool show)
{
    if (show == d->show_welcome_page)
        return;
    d->show_welcome_page = show;
    emit show_welcome_page_changed();
}

bool ApplicationSettings::preview_app() const
{
    return d->preview_build_for_tests;
}

} // namespace data
