#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace data::assay {
class BaseAssay;
}
namespace data::protocol::kelvant {
class KelvantProtocol;
}

namespace orv::test {

// What the assay-view tests need beyond what QML reaches, as the context
// object "assayFixtures" of every engine: 96-well absorbance protocols with
// the default standard, sample and blank, results made from them, and the
// result's synopsis rows. The fixtures own everything they hand out.
class AssayFixtures : public QObject
{
    Q_OBJECT

public:
    explicit AssayFixtures(QObject* parent);
    ~AssayFixtures() override;

    // A new protocol named `name` with one standard, one sample and one blank.
    Q_INVOKABLE QObject* kelvant_protocol(const QString& name);
    // Removes every control component of the plate protocol.
    Q_INVOKABLE void remove_control_components(QObject* protocol);
    // Adds a control component `name` with the B0 setting (off).
    Q_INVOKABLE void add_b0_control(QObject* protocol, const QString& name);
    // Gives the protocol a 100 × 50 logo filled with `color`, or none for an
    // empty colour.
    Q_INVOKABLE void set_logo(QObject* protocol, const QString& color);
    // A new result of a copy of `protocol`, marked verified when asked; the
    // copy keeps the protocol's logo and lock.
    Q_INVOKABLE QObject* kelvant_assay(QObject* protocol, bool verified);
    // Adds a synopsis row (kind as MetaDataModel::Kind) and refreshes the
    // result's synopsis once the event loop turns.
    Q_INVOKABLE void add_meta_row(QObject* assay, const QString& section, const QString& name,
                                  const QString& value, int kind);
    // Copies the synopsis rows of the result's protocol into it, as the start
    // of a readout does, and refreshes the result's synopsis.
    Q_INVOKABLE void add_protocol_meta(QObject* assay);

private:
    std::vector<std::shared_ptr<data::protocol::kelvant::KelvantProtocol>> m_protocols;
    std::vector<std::shared_ptr<data::assay::BaseAssay>> m_assays;
};

} // namespace orv::test
