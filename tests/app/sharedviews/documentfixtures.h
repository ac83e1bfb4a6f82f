#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace orv::test {

class ProtocolSigner;

// What the shared-view tests need of documents beyond what QML reaches, as
// the context object "documentFixtures" of every engine: signed copies of
// exported protocol files (trusted while the fixtures live), logo pictures
// and single-sample assay files. Each engine's services also store and offer
// the 96-well fluorescence protocols besides the single-sample ones, so that a
// new protocol starts undecided and takes the reader model a test chooses.
class DocumentFixtures : public QObject
{
    Q_OBJECT

public:
    explicit DocumentFixtures(QObject* parent);
    ~DocumentFixtures() override;

    // A file URL in the fixtures' temporary folder.
    Q_INVOKABLE QUrl file_url(const QString& name) const;
    // A copy of the document file signed with the fixtures' key and marked
    // with `color`; an empty URL when the file cannot be read or written.
    Q_INVOKABLE QUrl signed_copy(const QUrl& file, const QString& color);
    // A 100 × 50 PNG picture filled with `color`.
    Q_INVOKABLE QUrl logo_file(const QString& name, const QString& color) const;
    // A single-sample assay document with a fresh identifier.
    Q_INVOKABLE QUrl assay_file(const QString& name) const;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ProtocolSigner> m_signer;
};

} // namespace orv::test
