import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The step strip of a running readout: one card per step of the steps model,
// with the step's number, name and done mark, the current step's sub-steps,
// its progress bar and, on timer and kinetic steps, live countdowns computed
// from the workflow's end times.
Item {
    id: strip

    required property int step
    required property int subStep
    required property var subSteps
    required property double progress
    required property date timerStartTime
    required property date timerEndTime
    required property var timerTotalSeconds
    required property date subTimerStartTime
    required property date subTimerEndTime
    required property var subTimerTotalSeconds
    required property bool isKinetic
    property alias model: cards.model
    readonly property alias currentStep: _private.currentStep
    readonly property bool timerRunning: _private.runningTimers > 0

    readonly property bool timerInfinite: ReadoutController.current_workflow?.isTimerInfinite ?? false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    QtObject {
        id: _private
        property int runningTimers: 0
        property var currentStep
    }

    function isValidDate(date) {
        return date instanceof Date && !isNaN(date.getTime())
    }

    // A countdown towards an end time, ticking every 100 ms and once at start.
    component Countdown: Timer {
        id: countdown

        // Holds the strip's count of running countdowns.
        required property QtObject tally
        required property var endTime
        required property var totalSeconds
        required property var format

        property double progress: 0
        property double remainingMsecs: totalTimeMS
        readonly property var totalTimeMS: totalSeconds * 1000
        readonly property bool hasHours: totalTimeMS >= 3600000
        readonly property string timeUnit: hasHours ? "hrs" : "mins"
        readonly property string remainingTime: format(remainingMsecs, totalTimeMS)
        readonly property string totalTime: format(totalTimeMS, totalTimeMS)

        interval: 100
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            remainingMsecs = Math.max(0, endTime.getTime() - Date.now())
            progress = (totalTimeMS - remainingMsecs) / totalTimeMS
        }
        // Whether this countdown is in the tally: it follows `running` on
        // every change, also one made while the countdown is created.
        property bool counted: false
        function updateTally() {
            if (running === counted)
                return
            counted = running
            tally.runningTimers += running ? 1 : -1
        }
        onRunningChanged: updateTally()
        Component.onCompleted: updateTally()
        Component.onDestruction: {
            if (counted && tally)
                tally.runningTimers -= 1
        }
    }

    // The remaining time and, in small print, the unit and the total.
    component CountdownText: Row {
        required property Countdown countdown
        spacing: 5

        Label {
            objectName: "remainingTime"
            width: parent.countdown.hasHours ? 56 : 36
            text: parent.countdown.remainingTime
        }
        Label {
            objectName: "totalTime"
            anchors.verticalCenter: parent.verticalCenter
            font: L.Theme.font.small
            color: L.Theme.shadedForeground
            text: parent.countdown.timeUnit + " (" + parent.countdown.totalTime + " "
                  + parent.countdown.timeUnit + ")"
        }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: L.Theme.verticalMargin

        Repeater {
            id: cards

            ViewContainer {
                id: card

                required property var model
                required property int index
                required property int type
                required property string name
                required property bool wait_time_enabled

                readonly property bool isTimer: type === StepsModel.TimerStep
                                                || (type === StepsModel.CustomStep && wait_time_enabled)
                readonly property bool isKinetic: type === StepsModel.ReadoutStep && strip.isKinetic
                readonly property bool isCurrent: index === strip.step
                readonly property bool isSubStepped: strip.subSteps.length > 0
                readonly property bool isDone: index < strip.step
                readonly property double progress: stepTimer.running ? stepTimer.progress : strip.progress

                objectName: "stepCard" + index
                implicitWidth: isKinetic ? 400 : isSubStepped ? 250 : 175
                Layout.preferredWidth: implicitWidth
                Layout.alignment: Qt.AlignTop
                leftPadding: L.Theme.spacing
                rightPadding: L.Theme.spacing
                topPadding: L.Theme.spacing
                bottomPadding: L.Theme.spacing
                shadow.blurRadius: 10
                shadow.opacity: 0.1

                onIsCurrentChanged: {
                    if (isCurrent)
                        _private.currentStep = model
                }
                Component.onCompleted: {
                    if (isCurrent)
                        _private.currentStep = model
                }

                // Minutes and seconds, or hours, minutes and seconds from a
                // total of one hour, each with two digits.
                function formatDuration(ms, totalMs) {
                    const pad = n => n < 10 ? "0" + n : String(n)
                    const s = Math.floor(ms / 1000)
                    const hours = Math.floor(s / 3600)
                    const minutes = Math.floor((s % 3600) / 60)
                    const seconds = s % 60
                    if (Math.floor(totalMs / 3600000) > 0)
                        return [pad(hours), pad(minutes), pad(seconds)].join(":")
                    return [pad(minutes), pad(seconds)].join(":")
                }

                ColumnLayout {
                    spacing: L.Theme.padding

                    Countdown {
                        id: stepTimer
                        tally: _private
                        endTime: strip.timerEndTime
                        totalSeconds: strip.timerTotalSeconds
                        format: card.formatDuration
                        running: (card.isTimer || card.isKinetic) && card.isCurrent && strip.isValidDate(strip.timerEndTime)
                    }
                    Countdown {
                        id: subStepTimer
                        tally: _private
                        endTime: strip.subTimerEndTime
                        totalSeconds: strip.subTimerTotalSeconds
                        format: card.formatDuration
                        running: card.isKinetic && card.isCurrent && strip.isValidDate(strip.subTimerEndTime)
                    }


                    // The done mark stands outside the row and the row makes
                    // room for it: a row layout of this Qt version can miss a
                    // child that turns visible while the row is resized (the
                    // cards widen with sub-steps), which left the mark over
                    // the step number.
                    Item {
                        objectName: "stepHeader"
                        implicitHeight: Math.max(headerRow.implicitHeight, doneMark.implicitHeight)
                        Layout.fillWidth: true

                        RowLayout {
                            id: headerRow
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.rightMargin: doneMark.visible ? doneMark.width + L.Theme.padding : 0
                            spacing: L.Theme.padding

                            Label {
                                objectName: "stepNumber"
                                font: L.Theme.font.heading
                                text: card.index + 1
                                Layout.alignment: Qt.AlignVCenter
                            }
                            Label {
                                objectName: "stepName"
                                text: card.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                            }
                        }
                        CheckMark {
                            id: doneMark
                            objectName: "stepDoneMark"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            checked: true
                            size: 20
                            visible: card.isDone
                        }
                    }

                    ColumnLayout {
                        objectName: "subStepList"
                        visible: card.isCurrent && card.isSubStepped
                        spacing: L.Theme.padding / 2
                        Layout.fillWidth: true

                        Repeater {
                            model: card.isCurrent ? strip.subSteps : []

                            RowLayout {
                                id: subStepRow
                                required property string modelData
                                required property int index
                                readonly property bool done: index < strip.subStep
                                readonly property bool current: index === strip.subStep

                                objectName: "subStep" + index
                                spacing: L.Theme.padding / 2
                                Layout.fillWidth: true

                                Label {
                                    objectName: "subStepName"
                                    text: subStepRow.modelData
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: subStepRow.done || subStepRow.current ? L.Theme.foreground
                                                                                 : L.Theme.shadedForeground
                                    Layout.fillWidth: true
                                }
                                CheckMark {
                                    objectName: "subStepMark"
                                    checked: subStepRow.done
                                    size: 18
                                }
                            }
                        }
                    }

                    GridLayout {
                        columns: strip.isKinetic ? 2 : 1
                        Layout.fillWidth: true

                        StackLayout {
                            objectName: "countdownStack"
                            visible: (card.isTimer || card.isKinetic) && card.isCurrent
                            currentIndex: strip.timerInfinite ? 1 : 0
                            Layout.fillWidth: false

                            CountdownText {
                                objectName: "stepCountdown"
                                countdown: stepTimer
                            }
                            L.Icon {
                                objectName: "infinityIcon"
                                name: "infinity"
                            }
                        }

                        L.ProgressBar {
                            objectName: "stepProgress"
                            from: 0
                            to: 1
                            value: card.progress
                            indeterminate: strip.timerInfinite
                            opacity: card.isCurrent ? 1 : 0
                            Layout.fillWidth: true
                            Layout.preferredHeight: 5

                            Behavior on opacity { NumberAnimation { duration: 250 } }
                        }

                        CountdownText {
                            objectName: "subStepCountdown"
                            visible: card.isKinetic && card.isCurrent
                            countdown: subStepTimer
                        }

                        L.ProgressBar {
                            objectName: "subStepProgress"
                            visible: card.isKinetic
                            from: 0
                            to: 1
                            value: subStepTimer.progress
                            opacity: card.isCurrent ? 1 : 0
                            Layout.fillWidth: true
                            Layout.preferredHeight: 5

                            Behavior on opacity { NumberAnimation { duration: 250 } }
                        }
                    }
                }
            }
        }
    }
}
