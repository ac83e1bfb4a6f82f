#include "setupscenario.h"

#include "appcontroller.h"
#include "data/applicationsettings.h"
#include "data/protocol/baseprotocol.h"
#include "data/protocol/protocolenums.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "protocolcontroller.h"
#include "protocolsigner.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <QtCore/qtestsupport_core.h>

namespace screenshots {
namespace {

ProtocolController& setup_protocols()
{
    return *ProtocolController::create(nullptr, nullptr);
}

data::protocol::BaseProtocol& setup_current_protocol()
{
    data::protocol::BaseProtocol* protocol = setup_protocols().current_protocol();
    if (protocol == nullptr)
        throw StepFailure(QStringLiteral("no protocol is current"));
    return *protocol;
}

// Scrolls the setup page back to its top, where the details show.
void scroll_setup_page_to_top()
{
    QObject* scroll = object(QStringLiteral("setupScroll"));
    if (auto* flick = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr)
        flick->setProperty("contentY", 0.0);
}

// A supplier's logo: a blue plate with a white well pattern.
QImage supplier_logo()
{
    QImage logo(240, 96, QImage::Format_ARGB32);
    logo.fill(QColor(QStringLiteral("#1565c0")));
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 8; ++col)
            painter.drawEllipse(QPointF(30 + 26 * col, 22 + 26 * row), 9, 9);
    return logo;
}

// Exports the current protocol with `supplier` and a logo, signs the file with
// the test key (trusted while the scenario plays) and imports the signed copy,
// which becomes the current, verified protocol.
void import_verified_copy(const QString& supplier)
{
    static QTemporaryDir folder;
    static orv::test::ProtocolSigner signer;
    data::protocol::BaseProtocol& protocol = setup_current_protocol();
    protocol.q_set_supplier(supplier);
    protocol.q_set_logo(supplier_logo());
    const QUrl exported = QUrl::fromLocalFile(folder.filePath(QStringLiteral("supplied.")
                                                              + setup_protocols().protocol_file_extension()));
    if (!folder.isValid() || !setup_protocols().export_current_protocol(exported))
        throw StepFailure(QStringLiteral("the protocol was not exported"));
    const QUrl signed_file = signer.signed_copy(exported, QStringLiteral("#2e7d32"), folder.path());
    if (signed_file.isEmpty() || !setup_protocols().import_protocol(signed_file))
        throw StepFailure(QStringLiteral("the signed protocol was not imported"));
    scroll_setup_page_to_top();
}

// Chooses a file that holds no protocol in the import dialog, which a click
// on "Import" opened: the import fails and its message shows.
void import_a_broken_file()
{
    static QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("notes.") + setup_protocols().protocol_file_extension());
    QFile file(broken);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write("not a protocol") < 0)
        throw StepFailure(QStringLiteral("the broken file was not written"));
    file.close();
    click(QStringLiteral("protocolList/importButton"));
    QObject* dialog = object(QStringLiteral("fileImportDialog"));
    if (dialog == nullptr || !QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); }))
        throw StepFailure(QStringLiteral("the import dialog did not open"));
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    // The file's entry in the dialog's list, named to click it.
    const QUrl wanted = QUrl::fromLocalFile(broken);
    const bool listed = QTest::qWaitFor([&wanted] {
        auto* list = qobject_cast<QQuickItem*>(object(QStringLiteral("fileDialogListView")));
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* entry : content ? content->childItems() : QList<QQuickItem*>{}) {
            if (entry->property("file").toUrl() == wanted) {
                entry->setObjectName(QStringLiteral("brokenFileEntry"));
                return true;
            }
        }
        return false;
    });
    if (!listed)
        throw StepFailure(QStringLiteral("the import dialog does not list the broken file"));
    click(QStringLiteral("brokenFileEntry"));
    // The dialog's accepting button has no name to click it by.
    QMetaObject::invokeMethod(dialog, "accept");
}

// Offers the 96-well absorbance reader's type besides the single-sample one,
// as if that reader had been met: New then gives an undecided protocol.
void offer_a_second_protocol_type()
{
    using Type = data::ApplicationSettings::ProtocolType;
    data::ApplicationSettings* settings = AppController::create(nullptr, nullptr)->settings_ptr();
    data::detail::use_available_protocol_types_for_tests(*settings, {Type::Pimrose, Type::Kelvant});
    settings->register_protocol_type(static_cast<int>(Type::Kelvant));
}

// Scrolls the setup page so that the named item lies in its upper third, as
// a person scrolls to what they click next (clear of the floating bar).
void reveal_on_setup_page(const QString& name)
{
    auto* target = qobject_cast<QQuickItem*>(object(name));
    QObject* scroll = object(QStringLiteral("setupScroll"));
    auto* flick = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
    if (target == nullptr || flick == nullptr)
        throw StepFailure(QStringLiteral("\"%1\" is not on the setup page").arg(name));
    auto* content = flick->property("contentItem").value<QQuickItem*>();
    const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
    const qreal most = std::max<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", std::clamp(top - flick->height() / 3, qreal(0), most));
}

// Waits until `name` stays where it is for a few polls: a section that grows
// animated moves what lies below it, and a click aimed at a button on the way
// misses it.
void wait_until_settled(const QString& name)
{
    auto* target = qobject_cast<QQuickItem*>(object(name));
    if (target == nullptr)
        return;
    QRectF last;
    int unchanged = 0;
    (void)QTest::qWaitFor([&] {
        const QRectF now = target->mapRectToScene(target->boundingRect());
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
        return unchanged >= 5;
    });
}

// Names the entry `index` of the open popup of the combo box `box`, so that a
// step clicks it as a person picks it from the list.
void name_combo_entry(const QString& box, int index, const QString& name)
{
    QQuickItem* entry = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        QObject* list = object(box + QStringLiteral("/comboList"));
        if (list != nullptr)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
        return entry != nullptr && entry->isVisible() && entry->width() > 0;
    });
    if (!shown)
        throw StepFailure(QStringLiteral("the list of \"%1\" shows no entry %2").arg(box).arg(index));
    entry->setObjectName(name);
}

// The rows of the standards table that show, each at a height of its own
// below the one before.
// The rows of the standards table, shown or not.
int standards_table_rows()
{
    QObject* editor = object(QStringLiteral("standardsEditor"));
    auto* table = editor ? editor->property("tableView").value<QQuickItem*>() : nullptr;
    return table ? table->property("rows").toInt() : 0;
}

int standards_rows_shown()
{
    QObject* editor = object(QStringLiteral("standardsEditor"));
    auto* table = editor ? editor->property("tableView").value<QQuickItem*>() : nullptr;
    if (table == nullptr)
        return 0;
    int shown = 0;
    qreal above = 0;
    for (int row = 0; row < table->property("rows").toInt(); ++row) {
        QQuickItem* cell = nullptr;
        QMetaObject::invokeMethod(table, "itemAtCell", Q_RETURN_ARG(QQuickItem*, cell),
                                  Q_ARG(QPoint, QPoint(0, row)));
        if (cell == nullptr || cell->height() <= 0)
            break;
        const qreal top = cell->mapToItem(table, QPointF(0, 0)).y();
        if (top < above)
            break;
        above = top + cell->height();
        ++shown;
    }
    return shown;
}

// The force-zero option and the weighting row lie one below the other.
bool fitting_options_apart()
{
    auto* force_zero = qobject_cast<QQuickItem*>(object(QStringLiteral("forceZeroRow")));
    auto* weighting = qobject_cast<QQuickItem*>(object(QStringLiteral("weightingRow")));
    if (force_zero == nullptr || weighting == nullptr || !force_zero->isVisible() || !weighting->isVisible())
        return false;
    return force_zero->mapToScene(QPointF(0, force_zero->height())).y() <= weighting->mapToScene(QPointF(0, 0)).y();
}

bool loader_shows(const QString& loader, const QString& item)
{
    QObject* shown = object(loader) ? object(loader)->property("item").value<QObject*>() : nullptr;
    return shown != nullptr && shown->objectName() == item;
}

} // namespace

std::vector<Step> setup_steps()
{
    std::vector<Step> steps;
    steps.push_back({QStringLiteral("setup"), QStringLiteral("protocol-list"),
                     [] {
                         // The results page's export list may still be open.
                         if (QObject* popup = object(QStringLiteral("exportPopup"))) {
                             QMetaObject::invokeMethod(popup, "close");
                             if (!QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }))
                                 throw StepFailure(QStringLiteral("the export list does not close"));
                         }
                         click(QStringLiteral("navProtocols"));
                     },
                     condition(QStringLiteral("the protocol list shows"),
                               [] { return itemShown(QStringLiteral("protocolList")); })});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("single-sample-endpoint"),
                     [] {
                         click(QStringLiteral("protocolList/newButton"));
                         type(QStringLiteral("detailsNameField"), QStringLiteral("Nitrate endpoint"));
                         key(QStringLiteral("detailsNameField"), Qt::Key_Return);
                     },
                     allOf({waitFor(QStringLiteral("detailsNameField"), "text", QStringLiteral("Nitrate endpoint")),
                            condition(QStringLiteral("the analysis card shows"),
                                      [] { return itemShown(QStringLiteral("pmrAnalysisContainer")); })})});
    // A regression built by clicks, as a person does it on the page shown:
    // quantitative, regression, linear regression, three standards added.
    steps.push_back({QStringLiteral("setup"), QStringLiteral("single-sample-regression-standards"),
                     [] {
                         for (const char* name : {"pmrAnalysisContainer/evaluationBar/segment1",
                                                  "pmrAnalysisContainer/analysisBar/segment1"}) {
                             reveal_on_setup_page(QString::fromLatin1(name));
                             click(QString::fromLatin1(name));
                         }
                         reveal_on_setup_page(QStringLiteral("fittingMethodComboBox"));
                         click(QStringLiteral("fittingMethodComboBox"));
                         name_combo_entry(QStringLiteral("fittingMethodComboBox"),
                                          static_cast<int>(data::protocol::FittingMode::LinearRegression),
                                          QStringLiteral("linearRegressionEntry"));
                         click(QStringLiteral("linearRegressionEntry"));
                         // Each row appears (and the page lays out again, its
                         // error line included) before the next click, as a
                         // person sees it before clicking again.
                         for (int added = 1; added <= 3; ++added) {
                             reveal_on_setup_page(QStringLiteral("standardsEditor/addRowButton"));
                             wait_until_settled(QStringLiteral("standardsEditor/addRowButton"));
                             click(QStringLiteral("standardsEditor/addRowButton"));
                             (void)QTest::qWaitFor([added] { return standards_table_rows() >= added; });
                         }
                         reveal_on_setup_page(QStringLiteral("fittingMethodComboBox"));
                     },
                     allOf({condition(QStringLiteral("the protocol fits a line"),
                                      [] {
                                          return setup_current_protocol().q_fitting_mode()
                                                 == data::protocol::FittingMode::LinearRegression;
                                      }),
                            condition(QStringLiteral("three standards rows show"),
                                      [] { return standards_rows_shown() == 3; }),
                            condition(QStringLiteral("the fitting options lie apart"), fitting_options_apart)})});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("single-sample-kinetic"),
                     [] { setup_current_protocol().set_measurement_method(data::protocol::MeasurementMethod::Kinetic); },
                     condition(QStringLiteral("the analysis card is gone"),
                               [] { return !itemShown(QStringLiteral("pmrAnalysisContainer")); })});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("lock-popup-unlocked"),
                     [] {
                         // The lock row is the last row: scrolled into view.
                         QObject* scroll = object(QStringLiteral("setupScroll"));
                         auto* flick = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
                         if (flick == nullptr)
                             throw StepFailure(QStringLiteral("the setup page does not scroll"));
                         const double bottom = flick->property("contentHeight").toDouble() - flick->height();
                         flick->setProperty("contentY", std::max(0.0, bottom));
                         if (!QTest::qWaitFor([] {
                                 return !itemShown(QStringLiteral("setupLockButton"))
                                     || qobject_cast<QQuickItem*>(object(QStringLiteral("setupLockButton")))
                                                ->mapToScene(QPointF(0, 40))
                                                .y()
                                         < 1000;
                             }))
                             throw StepFailure(QStringLiteral("the lock row does not scroll into view"));
                         click(QStringLiteral("setupLockButton"));
                     },
                     waitFor(QStringLiteral("restrictionPolicyPopup"), "opened", true)});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("lock-popup-locked"),
                     [] {
                         type(QStringLiteral("passwordField"), QStringLiteral("secret"));
                         click(QStringLiteral("lockButton"));
                     },
                     condition(QStringLiteral("the protocol is locked"), [] { return setup_current_protocol().locked(); })});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("lock-popup-closed"),
                     [] {
                         type(QStringLiteral("passwordField"), QStringLiteral("secret"));
                         click(QStringLiteral("lockButton"));
                         key(QStringLiteral("passwordField"), Qt::Key_Escape);
                     },
                     waitFor(QStringLiteral("restrictionPolicyPopup"), "visible", false)});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("verified-protocol-with-logo"),
                     [] { import_verified_copy(QStringLiteral("Acme Diagnostics")); },
                     allOf({condition(QStringLiteral("the current protocol is verified"),
                                      [] { return setup_current_protocol().q_verified(); }),
                            condition(QStringLiteral("the verified line and the logo show"),
                                      [] {
                                          return itemShown(QStringLiteral("verifiedLine"))
                                                 && itemShown(QStringLiteral("detailsLogoSelector"));
                                      })})});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("undecided-protocol"),
                     [] {
                         offer_a_second_protocol_type();
                         click(QStringLiteral("protocolList/newButton"));
                     },
                     allOf({condition(QStringLiteral("an undecided protocol is current"),
                                      [] {
                                          return qobject_cast<data::protocol::undecided::UndecidedProtocol*>(
                                                     setup_protocols().current_protocol())
                                                 != nullptr;
                                      }),
                            condition(QStringLiteral("its device parameters are an empty card"),
                                      [] {
                                          return loader_shows(QStringLiteral("deviceParametersLoader"),
                                                              QStringLiteral("emptySection"));
                                      })})});
    // The failure titled like the import dialog, with its header above the
    // message; acknowledged, it leaves the page as it was.
    steps.push_back({QStringLiteral("setup"), QStringLiteral("import-failure"), import_a_broken_file,
                     waitFor(QStringLiteral("importError"), "visible", true)});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("import-failure-acknowledged"),
                     // The message's OK button has no name to click it by.
                     [] { QMetaObject::invokeMethod(object(QStringLiteral("importError")), "accept"); },
                     waitFor(QStringLiteral("importError"), "visible", false)});
    return steps;
}

} // namespace screenshots
