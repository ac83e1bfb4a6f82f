/*
 * Checks the value records, which are QVariantHash objects with typed accessors on top. Setters
 * and constructors write variants under fixed text keys, and getters read them back, converting or
 * falling back when the stored value has another type or is absent. The tests therefore look at
 * both sides: the accessors, and the raw hash with its keys and exact types. The later ones cover
 * what generic code relies on: wrapping in QVariant, lookup of types and enumerators by name,
 * iteration over lists, and debug and stream output.
 */
#include "devices/valuerecords.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaEnum>
#include <QSequentialIterable>

#include <gtest/gtest.h>

namespace {

using namespace orv::devices;
using namespace std::chrono_literals;

// The exact type stored under `key`.
QMetaType storedType(const QVariantHash& record, const char* key)
{
    // A missing key gives an invalid QVariant, whose meta type equals none of the expected ones,
    // so the type check also proves that the key is there.
    return record.value(QString::fromUtf8(key)).metaType();
}

TEST(ValueRecordsTest, DefaultRecordsHoldEveryKeyWithItsDeclaredType)
{
    struct Case
    {
        // Holds only the hash part of the record it is built from; the entries and their types
        // survive that copy.
        QVariantHash record;
        const char* key;
        // Compared exactly, because reading through value<T>() would convert: an int stored where
        // uchar is declared would still read correctly and go unnoticed.
        QMetaType type;
    };
    const Case cases[] = {
        {AbsorbanceMeasurement_config(), "wavelengths", QMetaType::fromType<QList<int>>()},
        {AbsorbanceMeasurement_config(), "rapidMode", QMetaType::fromType<bool>()},
        {AbsorbanceMeasurement_config(), "autoMode", QMetaType::fromType<bool>()},
        {LuminescenceMeasurement_config(), "integrationTime", QMetaType::fromType<std::chrono::milliseconds>()},
        {LuminescenceMeasurement_config(), "selectedWells", QMetaType::fromType<QList<bool>>()},
        {FluorescenceMeasurement_config(), "integrationTime", QMetaType::fromType<std::chrono::milliseconds>()},
        {FluorescenceMeasurement_config(), "selectedWells", QMetaType::fromType<QList<bool>>()},
        {FluorescenceMeasurement_config(), "filterSetIndex", QMetaType::fromType<QList<uchar>>()},
        {FluorescenceMeasurement_filterset(), "index", QMetaType::fromType<uchar>()},
        {FluorescenceMeasurement_filterset(), "excitationWavelengthLowerBound", QMetaType::fromType<ushort>()},
        {FluorescenceMeasurement_filterset(), "measurementWavelengthUpperBound", QMetaType::fromType<ushort>()},
        {FluorescenceMeasurement_descriptor(), "filterSets",
         QMetaType::fromType<QList<FluorescenceMeasurement_filterset>>()},
        {FluorescenceMeasurement_resultset(), "filterSetIndex", QMetaType::fromType<uchar>()},
        {FluorescenceMeasurement_resultset(), "values", QMetaType::fromType<QList<float>>()},
        {FluorescenceMeasurement_result(), "results", QMetaType::fromType<QList<FluorescenceMeasurement_resultset>>()},
        {Orientation_result(), "accelerationX", QMetaType::fromType<float>()},
        {Orientation_result(), "topSide", QMetaType::fromType<Orientation_result::Side>()},
        {LedBarEffect_config(), "effect", QMetaType::fromType<LedBarEffect_Effect>()},
        {LedBarEffect_config(), "color", QMetaType::fromType<LedBarEffect_config::Color>()},
        {LedBarEffect_config(), "mode", QMetaType::fromType<QFlags<LedBarEffect_config::Mode>>()},
        {LedBarEffect_config(), "state", QMetaType::fromType<uchar>()},
        {FirmwareUpdate_transient(), "step_name", QMetaType::fromType<QString>()},
        {FirmwareUpdate_transient(), "progress",
         QMetaType::fromType<std::optional<FirmwareUpdate_transient::Progress>>()},
    };
    for (const auto& [record, key, type] : cases)
        EXPECT_EQ(storedType(record, key), type) << key << " holds " << storedType(record, key).name();
}

// A default-constructed record has its keys filled in, while one built from an empty hash has no
// keys and its getters fall back. The two agree for some fields and differ for others:
// wavelengths() gives {-1, -1} in the first case and an empty list in the second.
TEST(ValueRecordsTest, DefaultsDifferFromTheFallbacksOfAnEmptyHash)
{
    const AbsorbanceMeasurement_config absorbanceDefault;
    const AbsorbanceMeasurement_config absorbanceEmpty{QVariantHash{}};
    EXPECT_EQ(absorbanceDefault.wavelengths(), (QList<int>{-1, -1}));
    EXPECT_TRUE(absorbanceEmpty.wavelengths().isEmpty());
    for (const auto* config : {&absorbanceDefault, &absorbanceEmpty}) {
        EXPECT_FALSE(config->isRapidModeEnabled());
        EXPECT_FALSE(config->isAutoModeEnabled());
    }

    const FluorescenceMeasurement_config fluorescenceDefault;
    const FluorescenceMeasurement_config fluorescenceEmpty{QVariantHash{}};
    EXPECT_EQ(fluorescenceDefault.integrationTime(), 0ms);
    // The parentheses make a list of 96 entries, each true: by default every well is selected.
    EXPECT_EQ(fluorescenceDefault.selectedWells(), QList<bool>(96, true));
    // The braces make a list with the single index 0, not an empty list.
    EXPECT_EQ(fluorescenceDefault.filterSetIndices(), QList<uchar>{0});
    EXPECT_TRUE(fluorescenceEmpty.selectedWells().isEmpty());
    EXPECT_TRUE(fluorescenceEmpty.filterSetIndices().isEmpty());

    const LedBarEffect_config ledDefault;
    const LedBarEffect_config ledEmpty{QVariantHash{}};
    EXPECT_EQ(ledDefault.color(), (LedBarEffect_config::Color{255, 255, 255}));
    EXPECT_EQ(ledEmpty.effect(), LedBarEffect_Effect::Solid);
    EXPECT_EQ(ledEmpty.color(), (LedBarEffect_config::Color{0, 0, 0}));
    EXPECT_EQ(ledEmpty.modes(), QFlags<LedBarEffect_config::Mode>());
    EXPECT_EQ(ledEmpty.state(), 0);

    const Orientation_result orientationDefault;
    const Orientation_result orientationEmpty{QVariantHash{}};
    EXPECT_EQ(orientationDefault.topSide(), Orientation_result::Side::Unknown);
    // A hash without the key reads as Top, a real side, and not as Unknown. Top alone therefore
    // does not prove that a side was ever stored.
    EXPECT_EQ(orientationEmpty.topSide(), Orientation_result::Side::Top);
    EXPECT_EQ(orientationDefault.accelerationX(), 0.0f);
    EXPECT_EQ(orientationEmpty.accelerationZ(), 0.0f);

    const FirmwareUpdate_transient transient;
    EXPECT_TRUE(transient.stepName().isEmpty());
    EXPECT_FALSE(transient.progress().has_value());
    // The key is present although its optional is empty, so contains() cannot tell whether there
    // is any progress to show; has_value() can.
    EXPECT_TRUE(transient.contains("progress"));
}

TEST(ValueRecordsTest, SettersStoreTheDeclaredTypeUnderTheKey)
{
    AbsorbanceMeasurement_config absorbance;
    absorbance.setWavelengths({405, 450});
    absorbance.setRapidModeEnabled(true);
    EXPECT_EQ(absorbance.wavelengths(), (QList<int>{405, 450}));
    EXPECT_EQ(absorbance.value("wavelengths").metaType(), QMetaType::fromType<QList<int>>());
    EXPECT_TRUE(absorbance.isRapidModeEnabled());

    FluorescenceMeasurement_config fluorescence;
    fluorescence.setFilterSetIndices({0, 2});
    fluorescence.setIntegrationTime(250ms);
    // The key is singular although it holds a list here. In a result set the same key holds a
    // single uchar, so the record type decides how the entry has to be read.
    EXPECT_EQ(fluorescence.value("filterSetIndex").value<QList<uchar>>(), (QList<uchar>{0, 2}));
    EXPECT_EQ(fluorescence.integrationTime(), 250ms);
    // The configuration's key text is the one a result set reads.
    const FluorescenceMeasurement_resultset resultset{QVariantHash{{"filterSetIndex", uchar(4)}}};
    EXPECT_EQ(resultset.filterSetIndex(), 4);

    FirmwareUpdate_transient transient;
    transient.setStepName(QStringLiteral("device-update-step-data-transfer"));
    transient.setProgress(FirmwareUpdate_transient::Progress{5, 10});
    ASSERT_TRUE(transient.progress().has_value());
    EXPECT_EQ(transient.progress()->current, 5u);
    EXPECT_EQ(transient.progress()->maximum, 10u);
    EXPECT_EQ(transient.stepName(), "device-update-step-data-transfer");
}

TEST(ValueRecordsTest, ConstructorsFillEveryKeyInOrder)
{
    // All five numbers differ, so two arguments swapped between the constructor and the keys would
    // show.
    const FluorescenceMeasurement_filterset set(3, 480, 500, 520, 560);
    EXPECT_EQ(set.index(), 3);
    EXPECT_EQ(set.excitationWavelengthLowerBound(), 480);
    EXPECT_EQ(set.excitationWavelengthUpperBound(), 500);
    EXPECT_EQ(set.measurementWavelengthLowerBound(), 520);
    EXPECT_EQ(set.measurementWavelengthUpperBound(), 560);
    const FluorescenceMeasurement_filterset none;
    // The terms are unsigned types promoted to int, so none is negative and the sum is 0 only if
    // each of them is 0.
    EXPECT_EQ(none.index() + none.excitationWavelengthLowerBound() + none.measurementWavelengthUpperBound(), 0);

    FluorescenceMeasurement_descriptor descriptor;
    descriptor.setFilterSets({set, none});
    // Records compare by content; two different ones in the list make the order count as well.
    EXPECT_EQ(descriptor.filterSets(), (QList<FluorescenceMeasurement_filterset>{set, none}));

    const FluorescenceMeasurement_resultset values(2, {1.5f, 2.5f});
    FluorescenceMeasurement_result result;
    result.setResults({values});
    ASSERT_EQ(result.results().size(), 1);
    EXPECT_EQ(result.results().at(0).values(), (QList<float>{1.5f, 2.5f}));

    const Orientation_result orientation(0.1f, -0.2f, 9.8f, Orientation_result::Side::Bottom);
    EXPECT_FLOAT_EQ(orientation.accelerationY(), -0.2f);
    EXPECT_EQ(orientation.topSide(), Orientation_result::Side::Bottom);

    const LedBarEffect_config led(LedBarEffect_Effect::Rainbow, {1, 2, 3}, {}, 9);
    EXPECT_EQ(led.effect(), LedBarEffect_Effect::Rainbow);
    EXPECT_EQ(led.color(), (LedBarEffect_config::Color{1, 2, 3}));
    EXPECT_EQ(led.state(), 9);
}

// A getter converts what it can and otherwise gives 0. Since 0 is also a valid index, the result
// does not tell a bad or missing entry from a stored 0. The text "12" is read as the number 12,
// not as character codes.
TEST(ValueRecordsTest, OtherStoredTypesAreConvertedOrFallBack)
{
    struct Case
    {
        const char* name;
        // An invalid variant stands for a key that is left out: the loop below then passes an
        // empty hash instead of storing the invalid value.
        QVariant stored;
        int expectedIndex;
    };
    const Case cases[] = {
        {"int", 7, 7},
        {"text number", QStringLiteral("12"), 12},
        {"text", QStringLiteral("seven"), 0},
        {"list", QVariant::fromValue(QList<int>{1}), 0},
        {"missing", QVariant(), 0},
    };
    for (const auto& [name, stored, expected] : cases) {
        QVariantHash hash;
        if (stored.isValid())
            hash.insert(QStringLiteral("index"), stored);
        EXPECT_EQ(FluorescenceMeasurement_filterset(hash).index(), expected) << name;
    }

    // Accelerations read every number, and text that reads as one.
    const Orientation_result orientation(QVariantHash{
        {"accelerationX", 2}, {"accelerationY", QStringLiteral("1.5")}, {"accelerationZ", QStringLiteral("up")}});
    EXPECT_FLOAT_EQ(orientation.accelerationX(), 2.0f);
    EXPECT_FLOAT_EQ(orientation.accelerationY(), 1.5f);
    EXPECT_FLOAT_EQ(orientation.accelerationZ(), 0.0f);

    // Enumerations convert from plain integers.
    const LedBarEffect_config led(QVariantHash{{"effect", 4}});
    // Ties the enumerator to the number 4, so reordering the enumeration would change what stored
    // integers mean and fail here.
    EXPECT_EQ(led.effect(), LedBarEffect_Effect::Blinking);
    const Orientation_result side(QVariantHash{{"topSide", 1}});
    EXPECT_EQ(side.topSide(), Orientation_result::Side::Bottom);

    // Extra keys stay in the hash and do not disturb the accessors.
    AbsorbanceMeasurement_config extra;
    extra.insert(QStringLiteral("note"), QStringLiteral("kept"));
    // Set after the extra key went in, which shows that a setter changes its own entry and leaves
    // the rest of the hash alone.
    extra.setAutoModeEnabled(true);
    EXPECT_EQ(extra.value("note").toString(), "kept");
    EXPECT_TRUE(extra.isAutoModeEnabled());
}

TEST(ValueRecordsTest, RecordsTravelAsVariantsOfTheirOwnType)
{
    AbsorbanceMeasurement_config config;
    config.setWavelengths({450, 620});
    const QVariant wrapped = QVariant::fromValue(config);
    EXPECT_EQ(wrapped.metaType(), QMetaType::fromType<AbsorbanceMeasurement_config>());
    EXPECT_EQ(wrapped.value<AbsorbanceMeasurement_config>().wavelengths(), (QList<int>{450, 620}));

    // A plain hash never converts into a record: unwrapping gives the default record.
    const QVariant plain = QVariantHash{{"wavelengths", QVariant::fromValue(QList<int>{405})}};
    // When no conversion exists, value<T>() returns a default-constructed T. The stored 405 is
    // lost without an error, and the result is the {-1, -1} of the default record, not an empty
    // list. Code that holds a plain hash has to pass it to the record's constructor.
    EXPECT_EQ(plain.value<AbsorbanceMeasurement_config>().wavelengths(), (QList<int>{-1, -1}));
    EXPECT_EQ(QVariant(42).value<FirmwareUpdate_transient>(), FirmwareUpdate_transient());
}

TEST(ValueRecordsTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    // fromName() searches by text and finds only registered types, so the namespace is part of the
    // name that callers must use.
    for (const char* name : {"orv::devices::AbsorbanceMeasurement_config", "orv::devices::FirmwareUpdate_transient",
                             "orv::devices::Orientation_result", "orv::devices::FluorescenceMeasurement_result",
                             "orv::devices::LedBarEffect_config", "orv::devices::SlotStatus"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;

    EXPECT_EQ(QMetaType::fromName("orv::devices::FirmwareUpdate_config"),
              QMetaType::fromType<FirmwareUpdate_config>());
    // FirmwareUpdate_config is an alias of a tuple, and a meta type takes its name from the real
    // type. The alias can be looked up, as above, but name() never gives it back, and another
    // alias of the same tuple would be the same type to QVariant.
    EXPECT_STREQ(QMetaType::fromType<FirmwareUpdate_config>().name(), "std::tuple<QUrl,bool,bool>");

    const FirmwareUpdate_config update{QUrl::fromLocalFile(QStringLiteral("/tmp/p.zip")), false, false};
    EXPECT_EQ(QVariant::fromValue(update).value<FirmwareUpdate_config>(), update);
}

TEST(ValueRecordsTest, NamespaceEnumerationsHaveNames)
{
    // The namespace has a meta-object of its own, reached here through the using directive; its
    // enumerations are found through it.
    EXPECT_STREQ(staticMetaObject.className(), "orv::devices");
    EXPECT_STREQ(QMetaEnum::fromType<SlotStatus>().valueToKey(int(SlotStatus::Occupied)), "Occupied");
    // The plain 5 fixes the enumerator's number as well as its name.
    EXPECT_STREQ(QMetaEnum::fromType<LedBarEffect_Effect>().valueToKey(5), "Breathing");
}

TEST(ValueRecordsTest, ListsOfRecordsAreIterable)
{
    FluorescenceMeasurement_descriptor descriptor;
    descriptor.setFilterSets({FluorescenceMeasurement_filterset(1, 2, 3, 4, 5)});
    const QVariant sets = descriptor.value("filterSets");
    ASSERT_TRUE(sets.canConvert<QSequentialIterable>());
    // The iterable refers to the list inside the variant without copying it, so `sets` has to
    // outlive it. It lets code walk the list without knowing the record type.
    const auto iterable = sets.value<QSequentialIterable>();
    EXPECT_EQ(iterable.size(), 1);
}

TEST(ValueRecordsTest, DebugAndStreamOutputAreThoseOfTheHash)
{
    FirmwareUpdate_transient transient;
    transient.setStepName(QStringLiteral("step"));
    QString recordText;
    QString hashText;
    QDebug(&recordText) << transient;
    // The cast is to a reference, so both lines print the same hash object and its entries come in
    // the same order.
    QDebug(&hashText) << static_cast<const QVariantHash&>(transient);
    EXPECT_EQ(recordText, hashText);

    AbsorbanceMeasurement_config config;
    config.setWavelengths({450});
    QByteArray bytes;
    {
        // The block ends the writing stream before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << config;
    }
    // Starts without keys, so the wavelengths checked below can only come from the stream and not
    // from the defaults.
    AbsorbanceMeasurement_config read{QVariantHash{}};
    QDataStream in(bytes);
    in >> read;
    EXPECT_EQ(read.wavelengths(), QList<int>{450});
}

} // namespace
