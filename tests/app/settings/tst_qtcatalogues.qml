import QtQuick
import QtQuick.Dialogs
import QtTest
import Orvane.App

// Qt draws some texts itself: the buttons of its dialogs and the labels of
// its message box. They follow the language chosen in the settings.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: languageComponent
        AppLanguageSettingsControl {
            width: 400
        }
    }

    Component {
        id: fileDialogComponent
        FileDialog {
            fileMode: FileDialog.SaveFile
        }
    }

    Component {
        id: messageDialogComponent
        MessageDialog {
            text: "text"
            detailedText: "details"
            buttons: MessageDialog.Ok
        }
    }

    TestCase {
        name: "QtCatalogues"
        when: windowShown

        readonly property ApplicationSettings settings: HomeController.settings
        property string storedLanguage

        function initTestCase() {
            storedLanguage = settings.locale.name
        }

        function cleanup() {
            settings.locale = Qt.locale(storedLanguage)
        }

        // Every text shown in the window, popups included.
        function shownTexts(item) {
            let texts = []
            if (item.visible && typeof item.text === "string" && item.text !== "")
                texts.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                texts = texts.concat(shownTexts(item.children[i]))
            return texts
        }

        // Chooses the language in the settings control, as a user does.
        function chooseLanguage(index) {
            const box = createTemporaryObject(languageComponent, root).languageBox
            wait(0)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.count === box.count && list.itemAtIndex(index) !== null)
            mouseClick(list.itemAtIndex(index))
            tryCompare(box.popup, "visible", false)
        }

        // The texts of the dialog made of `component`, opened as the views
        // open it.
        function dialogTexts(component) {
            const dialog = createTemporaryObject(component, root)
            dialog.open()
            tryVerify(() => dialog.visible)
            let shown = []
            tryVerify(() => {
                shown = shownTexts(root.Window.window.contentItem)
                return shown.length > 0
            })
            dialog.close()
            tryVerify(() => !dialog.visible)
            return shown
        }

        function test_qt_labels_follow_the_language_data() {
            return [
                { tag: "de", index: 1, file: ["Dateiname", "Filter", "Öffnen", "Abbrechen"],
                  details: "Details einblenden..." },
                { tag: "pt", index: 4, file: ["Nome do arquivo", "Filtro", "Abrir", "Cancelar"],
                  details: "Mostrar detalhes..." },
                { tag: "zh", index: 7, file: ["文件名", "筛选器", "打开", "取消"], details: "显示详细信息..." }
            ]
        }

        function test_qt_labels_follow_the_language(data) {
            chooseLanguage(data.index)
            const fileTexts = dialogTexts(fileDialogComponent)
            for (const label of data.file)
                verify(fileTexts.includes(label), label + " in " + fileTexts.join(" | "))
            for (const english of ["File name", "Open", "Cancel"])
                verify(!fileTexts.includes(english), english + " in " + fileTexts.join(" | "))
            const messageTexts = dialogTexts(messageDialogComponent)
            verify(messageTexts.includes(data.details), messageTexts.join(" | "))
            verify(!messageTexts.includes("Show Details..."), messageTexts.join(" | "))
        }
    }
}
