#pragma once

#include "data/csvoptions.h"
#include "foundation/data/common/commonbase.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data {

class ApplicationSettings;

namespace detail {
struct ApplicationSettingsPrivate;

// The protocol types this build offers, in the order the views list them.
const QList<orv::foundation::data::common::v1::CommonBase::Type>& available_protocol_types();

// For tests of the views' models only: the types that this one settings
// object offers instead of the build's, announced as a change of the known
// types. The application never calls it, and QML cannot reach it.
void use_available_protocol_types_for_tests(ApplicationSettings& settings,
                                            const QList<orv::foundation::data::common::v1::CommonBase::Type>& types);

// For tests of the views only: this one settings object answers previewApp
// as a preview build would. The property stays constant, so the views read
// what is set before they are created. The application never calls it, and
// QML cannot reach it.
void use_preview_build_for_tests(ApplicationSettings& settings, bool preview);
} // namespace detail

// The user's application-wide choices, kept in the settings store under the
// group "ApplicationSettings". Loaded once on construction (a legacy top-level
// layout is moved into the group); every persistent setter writes at once and
// only on a change, before its change signal. Owns the CSV options.
class ApplicationSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool previewApp READ preview_app CONSTANT FINAL)
    Q_PROPERTY(CustomApplication custom_application READ custom_application NOTIFY custom_application_changed FINAL)
    Q_PROPERTY(Theme theme READ theme WRITE set_theme NOTIFY theme_changed FINAL)
    Q_PROPERTY(bool auto_update READ auto_update WRITE set_auto_update NOTIFY auto_update_changed FINAL)
    Q_PROPERTY(TelemetryConsent telemetryConsent READ telemetry_consent WRITE set_telemetry_consent NOTIFY telemetry_consent_changed FINAL)
    Q_PROPERTY(QUuid installationId READ installation_id CONSTANT FINAL)
    Q_PROPERTY(data::CsvOptions* csvOptions READ csv_options_raw CONSTANT FINAL)
    Q_PROPERTY(QLocale locale READ locale WRITE set_locale NOTIFY locale_changed FINAL)
    Q_PROPERTY(QList<int> knownProtocolTypes READ known_protocol_types_int NOTIFY known_protocol_types_changed FINAL)
    Q_PROPERTY(bool showWelcomePage READ show_welcome_page WRITE set_show_welcome_page NOTIFY show_welcome_page_changed FINAL)

public:
    using ProtocolType = orv::foundation::data::common::v1::CommonBase::Type;

    enum class CustomApplication { None = 0, Morlace = 1 };
    Q_ENUM(CustomApplication)
    enum class Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)
    enum class TelemetryConsent { NoTelemetry = 0, CrashLogsOnly = 1, Full = 2 };
    Q_ENUM(TelemetryConsent)

    ApplicationSettings();
    ~ApplicationSettings() override;

    CustomApplication custom_application() const;
    void set_custom_application(CustomApplication value);
    Theme theme() const;
    void set_theme(const Theme& value);
    bool auto_update() const;
    void set_auto_update(bool value);
    TelemetryConsent telemetry_consent() const;
    void set_telemetry_consent(TelemetryConsent value);

    QUuid installation_id() const;
    CsvOptions* csv_options_raw() const;

    QLocale locale() const;
    void set_locale(const QLocale& locale);

    // The known types that this build offers, in the order they were added.
    QList<ProtocolType> known_protocol_types() const;
    void add_protocol_type(ProtocolType type);

    bool show_welcome_page() const;
    void set_show_welcome_page(bool show);
    bool preview_app() const;

signals:
    void custom_application_changed();
    void theme_changed();
    void auto_update_changed();
    void telemetry_consent_changed();
    void locale_changed();
    void known_protocol_types_changed();
    void show_welcome_page_changed();

public:
    // The views register the types of the readers they meet; only the
    // types of Pimrose, Kelvant and Fendrix readers are taken.
    Q_INVOKABLE void register_protocol_type(int type);

private:
    friend void detail::use_available_protocol_types_for_tests(ApplicationSettings&, const QList<ProtocolType>&);
    friend void detail::use_preview_build_for_tests(ApplicationSettings&, bool);

    QList<int> known_protocol_types_int() const;
    void load();

    std::unique_ptr<detail::ApplicationSettingsPrivate> d;
};

} // namespace data
