/*
 * Gives QML tests access to things QML cannot reach by itself: signal listener counts, running
 * animations, glyph coverage, window grabs, the default locale and captured logs. The QML engine
 * creates the object as a singleton once register_type() has run. Most calls are independent
 * queries, but the log functions share `m_capture`: start_log_capture() creates it, log_lines()
 * reads it, and stop_log_capture() discards it together with its lines.
 */
#include "qmltestsupport.h"

#include "logcapture.h"
#include "screenshot.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QSet>
#include <QTextLayout>
#include <QVariantMap>

#include <utility>

namespace orv::test {
namespace qmltestsupport_detail {

QString qt_level_name(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("debug");
    case QtInfoMsg:
        return QStringLiteral("info");
    case QtWarningMsg:
        return QStringLiteral("warning");
    // Fatal messages share the name of critical ones, so callers cannot tell them apart by level.
    case QtCriticalMsg:
    case QtFatalMsg:
        return QStringLiteral("critical");
    }
    return QStringLiteral("critical");
}

QVariantMap log_line(const QString& source, const QString& level, const std::string& text)
{
    return {{QStringLiteral("source"), source},
            {QStringLiteral("level"), level},
            {QStringLiteral("text"), QString::fromStdString(text)}};
}

// QObject::receivers is protected: a pointer to it formed inside a class
// derived from QObject applies to any object.
struct SignalListeners : QObject
{
    static int of(const QObject& sender, const char* signal)
    {
        // `signal` has to be in the form the SIGNAL() macro produces, because receivers() looks it
        // up by that text.
        return (sender.*(&SignalListeners::receivers))(signal);
    }
};

// Every object below `object`: its QObject children and, for an item, its
// child items, which a view may have made with another QObject parent.
void collect_descendants(QObject* object, QSet<QObject*>& found)
{
    const auto visit = [&found](QObject* child) {
        // An item is often both a QObject child and a child item of the same parent; the set keeps
        // it from being walked twice and ends the recursion should the two trees lead back to an
        // object already seen.
        if (child && !found.contains(child)) {
            found.insert(child);
            collect_descendants(child, found);
        }
    };
    for (QObject* child : object->children())
        visit(child);
    if (const auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            visit(child);
    }
}

} // namespace qmltestsupport_detail

QmlTestSupport::QmlTestSupport(QObject* parent)
    : QObject(parent)
{
}

QmlTestSupport::~QmlTestSupport() = default;

void QmlTestSupport::register_type()
{
    // The callback runs when an engine first needs the singleton, and that engine owns the object
    // returned, so each engine has its own instance and its own capture.
    qmlRegisterSingletonType<QmlTestSupport>("Orvane.TestSupport", 1, 0, "TestSupport",
                                             [](QQmlEngine*, QJSEngine*) { return new QmlTestSupport; });
}

int QmlTestSupport::header_change_listeners(QObject* model) const
{
    const auto* item_model = qobject_cast<const QAbstractItemModel*>(model);
    // The cast also yields null for a null model, so -1 means "not an item model", while 0 means a
    // model nobody listens to.
    if (!item_model)
        return -1;
    return qmltestsupport_detail::SignalListeners::of(*item_model,
                                                      SIGNAL(headerDataChanged(Qt::Orientation, int, int)));
}

QStringList QmlTestSupport::running_animations(QObject* root) const
{
    QStringList running;
    if (!root)
        return running;
    // `root` itself is not put in the set, so an animation passed as root is not reported.
    QSet<QObject*> objects;
    qmltestsupport_detail::collect_descendants(root, objects);
    for (const QObject* object : std::as_const(objects)) {
        // Every QML animation type derives from this class of Qt Quick; the
        // animations of a group run with it and are named by it.
        const auto is_animation = [](const QObject* candidate) {
            // The class is private to Qt Quick, hence the check by name instead of a cast.
            return candidate && candidate->inherits("QQuickAbstractAnimation");
        };
        // A running group named "fade" with two animations inside gives the single entry "fade":
        // the inner ones have an animation as parent and are skipped. An animation without an
        // object name is listed by its class name.
        if (is_animation(object) && !is_animation(object->parent()) && object->property("running").toBool())
            running.append(object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                          : object->objectName());
    }
    // The set has no stable order, so sorting is what lets a test compare the list with a fixed
    // one.
    running.sort();
    return running;
}

void QmlTestSupport::fail_on_warnings_but_aborted_reader_traffic() const
{
    // The negative lookahead is tied to the start of the message: "Heartbeat NACK 3" does not
    // match and is tolerated, while "Got Heartbeat NACK" matches and fails the test. The phrases
    // are compared letter by letter, odd spellings included, so correcting one here would stop it
    // from excusing a message spelled that way.
    static const QRegularExpression all_but_aborted_reader_traffic(QStringLiteral(
        "^(?!Got an ACK but wasn't expecting one |Heartbeat NACK|"
        "Something weird happend\\. Processing a reply from another request|"
        "The replyId \\d+ is already acked|Weird we acknowlegde a request we already acknowledged|"
        "Sadly the requested report is not supported by the device)"));
    QTest::failOnWarning(all_but_aborted_reader_traffic);
}

QString QmlTestSupport::characters_without_glyph(const QString& text, const QFont& font) const
{
    QString missing;
    for (qsizetype i = 0; i < text.size();) {
        // Characters beyond the basic plane take two QChars and must stay together. In "a"
        // followed by U+1F600 the steps are 1 and 2, ending at size 3; a high surrogate at the
        // very end is taken alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        // Whitespace draws nothing, so it is not reported.
        if (character.trimmed().isEmpty())
            continue;
        // Each character gets its own layout, so a missing glyph can be traced to it. Font merging
        // applies here as well: a character found in a fallback font does not count as missing.
        QTextLayout layout(character, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyph index 0 is the font's "missing glyph" entry. A character that occurs
            // repeatedly in the text is reported at each occurrence.
            if (run.glyphIndexes().contains(0u))
                missing += character;
        }
    }
    return missing;
}

bool QmlTestSupport::saves_screenshots() const
{
    return !qEnvironmentVariableIsEmpty(screenshot_dir_variable);
}

bool QmlTestSupport::save_screenshot(QQuickItem* item, const QString& name) const
{
    // Returns true when no folder is configured, so a test can verify the result whether or not
    // screenshots are wanted.
    if (!saves_screenshots())
        return true;
    if (!item || !item->window())
        return false;
    const QImage window_image = item->window()->grabWindow();
    const QRectF scene_rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const qreal ratio = window_image.devicePixelRatio();
    // The grabbed image is in device pixels and the item in logical ones. At ratio 2, an item at
    // (10, 20) sized 100 by 50 is cut from (20, 40) at 200 by 100.
    const QRect pixels(QPointF(scene_rect.topLeft() * ratio).toPoint(), QSizeF(scene_rect.size() * ratio).toSize());
    // The qualification is needed because this member function hides the free function of the same
    // name.
    return orv::test::save_screenshot(window_image.copy(pixels), name);
}

void QmlTestSupport::set_default_locale(const QString& name)
{
    // Applies to the whole process and lasts until the default is set again.
    QLocale::setDefault(QLocale(name));
}

void QmlTestSupport::start_log_capture()
{
    // The old capture must be gone before the new one is built. Otherwise the new one would save
    // the capturing handler as the previous handler, and the old one's destructor would then clear
    // the globals just set.
    m_capture.reset();
    m_capture = std::make_unique<LogCapture>();
}

void QmlTestSupport::stop_log_capture()
{
    m_capture.reset();
}

QVariantList QmlTestSupport::log_lines() const
{
    namespace detail = qmltestsupport_detail;
    QVariantList lines;
    if (!m_capture)
        return lines;
    // All Qt lines come before all spdlog lines, so the list shows the order within each source
    // but not between them.
    for (const auto& [type, text] : m_capture->qt_typed_messages())
        lines.append(detail::log_line(QStringLiteral("qt"), detail::qt_level_name(type), text));
    for (const CapturedLog& message : m_capture->messages()) {
        const auto level = spdlog::level::to_string_view(message.level);
        // The level name is a view with an explicit length, so the size is passed along instead of
        // relying on a terminating zero.
        lines.append(detail::log_line(QString::fromStdString(message.logger),
                                      QString::fromUtf8(level.data(), static_cast<qsizetype>(level.size())),
                                      message.text));
    }
    return lines;
}

} // namespace orv::test
