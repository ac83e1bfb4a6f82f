#include "setupscenario.h"

#include "data/protocol/baseprotocol.h"
#include "data/protocol/protocolenums.h"
#include "protocolcontroller.h"

#include <QQuickItem>

#include <algorithm>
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

bool setup_item_shown(const QString& name)
{
    auto* item = qobject_cast<QQuickItem*>(object(name));
    return item != nullptr && item->isVisible();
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
                             QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); });
                         }
                         click(QStringLiteral("navProtocols"));
                     },
                     condition(QStringLiteral("the protocol list shows"),
                               [] { return setup_item_shown(QStringLiteral("protocolList")); })});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("single-sample-endpoint"),
                     [] {
                         click(QStringLiteral("protocolList/newButton"));
                         type(QStringLiteral("detailsNameField"), QStringLiteral("Nitrate endpoint"));
                         key(QStringLiteral("detailsNameField"), Qt::Key_Return);
                     },
                     allOf({waitFor(QStringLiteral("detailsNameField"), "text", QStringLiteral("Nitrate endpoint")),
                            condition(QStringLiteral("the analysis card shows"),
                                      [] { return setup_item_shown(QStringLiteral("pmrAnalysisContainer")); })})});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("single-sample-kinetic"),
                     [] { setup_current_protocol().set_measurement_method(data::protocol::MeasurementMethod::Kinetic); },
                     condition(QStringLiteral("the analysis card is gone"),
                               [] { return !setup_item_shown(QStringLiteral("pmrAnalysisContainer")); })});
    steps.push_back({QStringLiteral("setup"), QStringLiteral("lock-popup-unlocked"),
                     [] {
                         // The lock row is the last row: scrolled into view.
                         QObject* scroll = object(QStringLiteral("setupScroll"));
                         auto* flick = scroll ? scroll->property("contentItem").value<QQuickItem*>() : nullptr;
                         if (flick == nullptr)
                             throw StepFailure(QStringLiteral("the setup page does not scroll"));
                         const double bottom = flick->property("contentHeight").toDouble() - flick->height();
                         flick->setProperty("contentY", std::max(0.0, bottom));
                         QTest::qWaitFor([] { return !setup_item_shown(QStringLiteral("setupLockButton")) ||
                                                     qobject_cast<QQuickItem*>(object(QStringLiteral("setupLockButton")))
                                                             ->mapToScene(QPointF(0, 40)).y() < 1000; });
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
    return steps;
}

} // namespace screenshots
