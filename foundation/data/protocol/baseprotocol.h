#pragma once

#include "foundation/data/common/commonbase.h"

#include <QImage>
#include <QUrl>
#include <QtQmlIntegration>

#include <optional>
#include <string>
#include <vector>

namespace orv::foundation::data::protocol::v1 {

// The base of protocols: description, supplier, manual link, logo and the
// verification state a signed protocol file gave the protocol.
// The base is named in full: the QML type information matches base names as written.
class BaseProtocol : public orv::foundation::data::common::v1::CommonBase
{
    Q_OBJECT
    // Registered without a name, as the base of the application's protocols.
    QML_ANONYMOUS
    Q_PROPERTY(QString description READ q_description WRITE q_set_description NOTIFY description_changed FINAL)
    Q_PROPERTY(QString supplier READ q_supplier WRITE q_set_supplier NOTIFY supplier_changed FINAL)
    Q_PROPERTY(QUrl manual_link READ q_manual_link WRITE q_set_manual_link NOTIFY manual_link_changed FINAL)
    Q_PROPERTY(QImage logo READ q_logo WRITE q_set_logo NOTIFY logo_changed FINAL)
    Q_PROPERTY(bool verified READ q_verified NOTIFY verified_changed FINAL)
    Q_PROPERTY(QString verificationColor READ q_verification_color NOTIFY verification_color_changed FINAL)

public:
    // Key prefix of the protocol's descriptive values.
    static constexpr const char* URN = "orv.foundation.data.protocol.common";
    static std::string description_key();
    static std::string supplier_key();
    static std::string manual_link_key();
    static std::string logo_key();

    ~BaseProtocol() override;

    virtual std::string description() const = 0;
    virtual void set_description(std::string text) = 0;
    virtual std::string supplier() const = 0;
    virtual void set_supplier(std::string text) = 0;
    virtual std::string manual_link() const = 0;
    virtual void set_manual_link(std::string text) = 0;
    virtual std::vector<char> logo() const = 0;
    virtual void set_logo(std::vector<char> bytes) = 0;
    virtual bool verified() const = 0;
    // Drops the verification state (no touch: it is not a user's edit).
    virtual void reset_verification() = 0;
    virtual std::optional<std::string> verification_color() const = 0;

    QString q_description() const;
    void q_set_description(const QString& text);
    QString q_supplier() const;
    void q_set_supplier(const QString& text);
    QUrl q_manual_link() const;
    void q_set_manual_link(const QUrl& url);
    QImage q_logo() const;
    void q_set_logo(const QImage& image);
    bool q_verified() const;
    QString q_verification_color() const;

signals:
    void description_changed();
    void supplier_changed();
    void manual_link_changed();
    void logo_changed();
    void verified_changed();
    void verification_color_changed();

public slots:
    // Loads the image of a local file; an unreadable file stores an empty logo.
    void q_set_logo(const QUrl& url);

protected:
    BaseProtocol();
};

} // namespace orv::foundation::data::protocol::v1
