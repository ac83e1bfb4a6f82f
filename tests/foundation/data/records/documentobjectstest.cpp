// Document base objects (signal order, view accessors) and the registry of
// data managers.

#include "foundation/data/assay/baseassay.h"
#include "foundation/data/common/commonbaseimpl.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/protocol/baseprotocolimpl.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QStringListModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace data = orv::foundation::data;
namespace common = orv::foundation::data::common;
namespace record = orv::foundation::data::record;
using common::v1::CommonBase;
using common::v1::CommonProtocolData;
using data::protocol::v1::BaseProtocol;

// The smallest concrete protocol: the base templates do their work on the record that these two
// overrides hand out. Writing through edit_record() emits no signal and sets no time, which the
// tests use to prepare a state without leaving traces in the log.
class TestProtocol
    : public data::protocol::v1::BaseProtocolImpl<
          CommonProtocolData, BaseProtocol, common::v1::CommonBaseImpl<CommonProtocolData, BaseProtocol>>
{
public:
    CommonProtocolData& edit_record() override { return m_record; }
    const CommonProtocolData& record() const override { return m_record; }

private:
    CommonProtocolData m_record;
};

// Records the names of the signals a protocol emits, in order.
class SignalLog
{
public:
    explicit SignalLog(BaseProtocol& protocol)
    {
        watch(protocol, &CommonBase::storable_data_changed, "storable_data_changed");
        watch(protocol, &CommonBase::last_modified_changed, "last_modified_changed");
        watch(protocol, &CommonBase::name_changed, "name_changed");
        watch(protocol, &BaseProtocol::description_changed, "description_changed");
        watch(protocol, &BaseProtocol::supplier_changed, "supplier_changed");
        watch(protocol, &BaseProtocol::manual_link_changed, "manual_link_changed");
        watch(protocol, &BaseProtocol::logo_changed, "logo_changed");
        watch(protocol, &BaseProtocol::verified_changed, "verified_changed");
        watch(protocol, &BaseProtocol::verification_color_changed, "verification_color_changed");
    }

    // Hands over the names and leaves the list empty, so each check sees just the signals since
    // the one before.
    std::vector<std::string> take() { return std::exchange(m_names, {}); }

private:
    template <typename Signal>
    void watch(BaseProtocol& protocol, Signal signal, std::string name)
    {
        // The slot takes no parameters, so it fits signals with any arguments. It holds the
        // address of the log, which must therefore stay in place for as long as the protocol
        // emits.
        QObject::connect(&protocol, signal, &protocol, [this, name] { m_names.push_back(name); });
    }

    std::vector<std::string> m_names;
};

using Names = std::vector<std::string>;

class DocumentObjects : public ::testing::Test
{
protected:
    // Starts from the epoch, so that any edit by the user gives a clearly later time and an
    // untouched time can be compared exactly.
    void SetUp() override { protocol.edit_record().last_user_modified = record::TimePoint{}; }

    // Must be declared before the log, whose initialiser connects to it.
    TestProtocol protocol;
    SignalLog log{protocol};
};

TEST_F(DocumentObjects, EditsAnnounceThemselvesInOrder)
{
    protocol.set_name("Bradford");
    // One edit gives three signals in a fixed order, from the narrow to the broad: the changed
    // value, the time, then the stored data as a whole.
    EXPECT_EQ(log.take(), (Names{"name_changed", "last_modified_changed", "storable_data_changed"}));
    EXPECT_EQ(protocol.name(), "Bradford");
    EXPECT_GT(protocol.last_modified(), record::TimePoint{});
    ASSERT_TRUE(protocol.record().texts.has_value());
    // The name is no field of the record. It is an entry among the texts, found by its urn, and
    // the first edit creates the list.
    EXPECT_EQ(protocol.record().texts->at(0).urn, "orv.foundation.data.common.common.name");

    protocol.set_description("d");
    protocol.set_supplier("s");
    protocol.set_manual_link("https://example.org/manual");
    // Edits in a row are not merged: three setters give nine signals.
    EXPECT_EQ(log.take(), (Names{"description_changed", "last_modified_changed", "storable_data_changed",
                                 "supplier_changed", "last_modified_changed", "storable_data_changed",
                                 "manual_link_changed", "last_modified_changed", "storable_data_changed"}));
    EXPECT_EQ(protocol.q_manual_link(), QUrl("https://example.org/manual"));

    protocol.set_generator("Pimrose", "2026.6.0.1");
    // The generator is part of the stored data, but setting it is no edit by the user, so the time
    // of modification is not announced.
    EXPECT_EQ(log.take(), (Names{"storable_data_changed"}));
    EXPECT_EQ(protocol.generator_version(), "2026.6.0.1");
}

TEST_F(DocumentObjects, EqualValuesChangeNothing)
{
    protocol.set_name("n");
    protocol.set_description("d");
    protocol.set_logo({'a', 'b'});
    // Throws away the signals of the preparation above.
    log.take();
    const auto stamp = protocol.last_modified();
    protocol.set_name("n");
    protocol.q_set_name("n");
    protocol.set_description("d");
    // Supplier and link were never set. An absent text counts as equal to an empty one, so nothing
    // is stored or announced.
    protocol.set_supplier("");
    protocol.set_manual_link("");
    protocol.set_logo({'a', 'b'});
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(protocol.last_modified(), stamp);
}

TEST_F(DocumentObjects, ResettingVerification)
{
    protocol.reset_verification();
    // With nothing to reset, the call stays silent.
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(protocol.q_verification_color().isNull());

    protocol.edit_record().verification_color = "#00ff00";
    EXPECT_FALSE(protocol.q_verified());
    EXPECT_EQ(protocol.q_verification_color(), "#00ff00");
    protocol.reset_verification();
    // Only the colour was set, yet both verification signals are emitted. The signal for the time
    // is missing, in line with the unchanged time checked below.
    EXPECT_EQ(log.take(), (Names{"verified_changed", "verification_color_changed", "storable_data_changed"}));
    EXPECT_FALSE(protocol.record().verified || protocol.record().verification_color);
    EXPECT_EQ(protocol.last_modified(), record::TimePoint{}); // not a user's edit
}

TEST_F(DocumentObjects, LogoAsImage)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    protocol.q_set_logo(image);
    EXPECT_EQ(log.take(), (Names{"logo_changed", "last_modified_changed", "storable_data_changed"}));
    // The image is stored as encoded bytes and decoded again here, so the matching size shows that
    // the whole way there and back works.
    EXPECT_EQ(protocol.q_logo().size(), QSize(4, 3));
    ASSERT_TRUE(protocol.record().blobs.has_value());
    EXPECT_EQ(protocol.record().blobs->at(0).urn, "orv.foundation.data.protocol.common.logo_base64");

    // An unreadable file clears the logo.
    QTemporaryDir dir;
    protocol.q_set_logo(QUrl::fromLocalFile(dir.filePath("missing.png")));
    // Clearing a logo that was there is an edit like any other and gives the same three signals.
    EXPECT_EQ(log.take(), (Names{"logo_changed", "last_modified_changed", "storable_data_changed"}));
    EXPECT_TRUE(protocol.logo().empty());
    EXPECT_TRUE(protocol.q_logo().isNull());
}

TEST_F(DocumentObjects, ViewAccessors)
{
    // Goes through Qt's property system by name, as a view would. The two bytes C3 A4 are one
    // character in UTF-8, so a conversion by way of Latin-1 would show up in either direction.
    EXPECT_TRUE(protocol.setProperty("name", QString::fromUtf8("Lowry \xC3\xA4")));
    EXPECT_EQ(protocol.name(), "Lowry \xC3\xA4");
    EXPECT_EQ(protocol.property("name").toString(), QString::fromUtf8("Lowry \xC3\xA4"));

    protocol.edit_record().last_user_modified = record::TimePoint(std::chrono::microseconds(1'234'567'999));
    // Microseconds are cut down to milliseconds and not rounded: 1,234,567,999 gives 1,234,567,
    // although 1,234,568 is nearer.
    EXPECT_EQ(protocol.q_last_modified().toMSecsSinceEpoch(), 1'234'567);
    EXPECT_EQ(protocol.q_last_modified().timeSpec(), Qt::UTC);
    protocol.edit_record().last_user_modified = record::TimePoint(std::chrono::microseconds(-1'999));
    // Before the epoch the cut goes towards zero: -1,999 microseconds become -1 millisecond, where
    // rounding down would give -2.
    EXPECT_EQ(protocol.q_last_modified().toMSecsSinceEpoch(), -1);

    protocol.edit_record().id = *record::parse_uuid_text("0123abcd-4567-89ab-cdef-0123456789ab");
    // The bytes of the id all differ in value and position, so a swapped byte order in the
    // conversion would be noticed.
    EXPECT_EQ(protocol.q_id(), QUuid(QStringLiteral("{0123abcd-4567-89ab-cdef-0123456789ab}")));

    protocol.edit_record().type = common::v1::Type::Fendrix;
    EXPECT_EQ(protocol.type(), CommonBase::Type::Fendrix);
    EXPECT_EQ(protocol.property("type").value<CommonBase::Type>(), CommonBase::Type::Fendrix);
    protocol.edit_record().type = static_cast<common::v1::Type>(7);
    // The number passes through the accessor unchanged and is not replaced by a default type.
    EXPECT_EQ(static_cast<int>(protocol.type()), 7);
}

TEST(BaseAssay, NeedsAProtocolAndSharesIt)
{
    EXPECT_THROW(
        {
            struct Assay : data::assay::v1::BaseAssay
            {
                using BaseAssay::BaseAssay;
                // These overrides just make the type instantiable. The constructor throws for the
                // null protocol before a complete object exists.
                boost::uuids::uuid id() const override { return {}; }
                Type type() const override { return Type::Pimrose; }
                void set_generator(std::string, std::string) override {}
                std::string generator_name() const override { return {}; }
                std::string generator_version() const override { return {}; }
                std::string name() const override { return {}; }
                void set_name(std::string) override {}
                record::TimePoint last_modified() const override { return {}; }
                void touch() override {}
            };
            Assay assay(nullptr);
        },
        std::runtime_error);
}

class ListManager : public data::BaseDataManager
{
public:
    explicit ListManager(QStringList rows) : m_model(rows) {}
    // The model is a member, so the pointer stays valid only as long as the manager lives.
    QAbstractItemModel* model() override { return &m_model; }
    QStringListModel m_model;
};

// Adds nothing but a type of its own. It is also a ListManager by inheritance, and that both can
// be registered side by side shows that the registry compares exact types.
class OtherManager : public ListManager
{
public:
    using ListManager::ListManager;
};

TEST(DataManagerRegistry, JoinsManagersInRegistrationOrder)
{
    data::DataManagerRegistry registry;
    // Attached while the model is still empty, so that it follows all the row changes below.
    // Declared after the registry, it is destroyed before the model it watches.
    QAbstractItemModelTester tester(registry.model());
    EXPECT_TRUE(registry.managers().empty());
    EXPECT_EQ(registry.model()->rowCount(), 0);

    registry.register_manager<ListManager>(QStringList{"a1", "a2"});
    registry.register_manager<OtherManager>(QStringList{"b1"});
    const auto managers = registry.managers();
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<OtherManager>(managers[1]));
    EXPECT_EQ(registry.model()->rowCount(), 3);
    // Rows are numbered across the managers: a1 and a2 take rows 0 and 1, so the first row of the
    // second manager is row 2.
    EXPECT_EQ(registry.model()->index(2, 0).data().toString(), "b1");

    auto* first = static_cast<QStringListModel*>(managers[0]->model());
    // The new row goes to the end of the first manager's list, which lies in the middle of the
    // joined model. There a3 takes row 2 and b1 moves on to row 3, without registering anything
    // again.
    first->insertRows(2, 1);
    first->setData(first->index(2), "a3");
    EXPECT_EQ(registry.model()->index(2, 0).data().toString(), "a3");
    EXPECT_EQ(registry.model()->index(3, 0).data().toString(), "b1");
}

TEST(DataManagerRegistry, RefusesASecondManagerOfOneType)
{
    data::DataManagerRegistry registry;
    registry.register_manager<ListManager>(QStringList{});
    try {
        registry.register_manager<ListManager>(QStringList{"x"});
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // The message carries the full type name with the anonymous namespace, so renaming or
        // moving ListManager changes this text.
        EXPECT_STREQ(error.what(), "The given manager type is already registered: (anonymous namespace)::ListManager");
    }
    // The refused manager has left no entry behind.
    EXPECT_EQ(registry.managers().size(), 1u);
    // Adding directly makes no test.
    registry.add_manager(std::make_shared<ListManager>(QStringList{"y"}));
    EXPECT_EQ(registry.managers().size(), 2u);
}

TEST(DataManagerRegistry, ManagersOutliveTheRegistryWhileShared)
{
    std::vector<std::shared_ptr<data::BaseDataManager>> kept;
    {
        data::DataManagerRegistry registry;
        registry.register_manager<ListManager>(QStringList{"a"});
        // Copies the shared pointers, so the managers stay alive when the registry is destroyed at
        // the end of the block.
        kept = registry.managers();
    }
    ASSERT_EQ(kept.size(), 1u);
    // The manager's own model still answers, so it does not depend on the registry that joined it.
    EXPECT_EQ(kept[0]->model()->rowCount(), 1);
}

} // namespace
