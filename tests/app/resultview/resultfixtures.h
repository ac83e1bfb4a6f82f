#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <vector>

namespace data::assay {
class BaseAssay;
}

namespace orv::test {

class ViewRig;

// What the results-page tests need beyond what QML reaches, as the context
// object "resultFixtures" of every engine: a temporary folder for the files
// the page writes and reads, plate assays over real protocol and assay
// objects made current in the rig's result controller, and verdicts written
// into an assay's validation table. The fixtures own what they hand out.
class ResultFixtures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder CONSTANT FINAL)

public:
    ResultFixtures(ViewRig& rig, QObject* parent);
    ~ResultFixtures() override;

    // The temporary folder as a file URL.
    QUrl folder() const;
    // A file URL named `name` in the temporary folder.
    Q_INVOKABLE QUrl url(const QString& name) const;
    // Writes `text` (UTF-8) into the file `name` of the folder; its URL.
    Q_INVOKABLE QUrl write_file(const QString& name, const QString& text) const;
    Q_INVOKABLE bool exists(const QUrl& url) const;
    // Renames the file `from` of the folder to `to`.
    Q_INVOKABLE bool rename_file(const QString& from, const QString& to) const;
    // The names of the files in the temporary folder, sorted.
    Q_INVOKABLE QStringList files() const;
    // A 96-well absorbance result of a new protocol named `name`, with one
    // readout of every well when `measured`, made the current assay.
    Q_INVOKABLE QObject* make_plate_assay_current(const QString& name, bool measured);
    // Replaces the assay's validation table by the rows [verdict, name,
    // formula text], keeping its headers.
    Q_INVOKABLE void set_validation_verdicts(QObject* assay, const QVariantList& rows);
    // Records the fit's error code in the assay, as its evaluation does; a
    // negative code for none.
    Q_INVOKABLE void set_fitting_error(QObject* assay, int code);

private:
    ViewRig& m_rig;
    QTemporaryDir m_folder;
    std::vector<std::shared_ptr<data::assay::BaseAssay>> m_assays;
};

} // namespace orv::test
