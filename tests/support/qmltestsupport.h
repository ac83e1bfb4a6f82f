#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QQuickItem;

namespace orv::test {

class LogCapture;

// What QML tests reach as the singleton `TestSupport` of "Orvane.TestSupport":
// screenshots through save_screenshot, the default locale, the warnings that
// fail a test, and the log lines captured while a capture runs.
class QmlTestSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool saves_screenshots READ saves_screenshots CONSTANT FINAL)

public:
    explicit QmlTestSupport(QObject* parent = nullptr);
    ~QmlTestSupport() override;

    // Registers the singleton type; once per process is enough.
    static void register_type();

    bool saves_screenshots() const;

    // Saves what the item shows as "<name>.png" while ORV_SCREENSHOT_DIR is
    // set; returns false only when saving was asked for and failed.
    Q_INVOKABLE bool save_screenshot(QQuickItem* item, const QString& name) const;
    // Makes the named locale ("de_DE") the process's default locale.
    Q_INVOKABLE void set_default_locale(const QString& name);
    // The characters of `text` that no installed font draws when `font` is
    // asked for (font fallback included): they would show as empty boxes.
    Q_INVOKABLE QString characters_without_glyph(const QString& text, const QFont& font) const;

    // How many connections listen to the model's headerDataChanged signal
    // (-1 for an object that is no item model): a view that is gone must
    // leave none behind, or the model's next change of its titles calls
    // into freed memory.
    Q_INVOKABLE int header_change_listeners(QObject* model) const;

    // The animations below `root` (its objects and items, at any depth) that
    // run now, each named by its object name or else its type (a group for
    // its animations), sorted: a view at rest runs none, or it keeps the
    // window drawing frames for nothing.
    Q_INVOKABLE QStringList running_animations(QObject* root) const;

    // Fails the running test function on any warning except those the reader
    // driver logs by design after a readout was aborted: the requests the abort
    // dropped are reported when their answers come (an acknowledgement nobody
    // waits for, a heartbeat that failed), at whatever moment that is. A report
    // that nothing in the driver handles fails the test like any warning.
    Q_INVOKABLE void fail_on_warnings_but_aborted_reader_traffic() const;

    // Captures log lines (spdlog loggers and Qt messages) until stopped;
    // messages still reach the handler that was installed before, so
    // ignoreWarning and failOnWarning keep working.
    Q_INVOKABLE void start_log_capture();
    Q_INVOKABLE void stop_log_capture();
    // The captured lines in order of their source: objects with "source"
    // ("qt" or the logger's name), "level" ("trace", "debug", "info",
    // "warning", "error", "critical") and "text".
    Q_INVOKABLE QVariantList log_lines() const;

private:
    std::unique_ptr<LogCapture> m_capture;
};

// The locale every QML test file starts with.
inline constexpr char qml_test_default_locale[] = "en_US";

} // namespace orv::test
