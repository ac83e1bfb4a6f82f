import QtQuick
import QtTest
import Orvane.Lumivo
import Orvane.TestSupport

TestCase {
    name: "MathUtil"

    // Warning patterns hold for one test function at a time.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        TestSupport.set_default_locale("en_US")
    }

    function test_round_decimals_data() {
        return [
            { tag: "half up", num: 2.5, decimals: 0, expected: 3 },
            { tag: "negative half toward positive infinity", num: -2.5, decimals: 0, expected: -2 },
            { tag: "three places", num: 1234.5678, decimals: 3, expected: 1234.568 },
            { tag: "negative places", num: 1234.5678, decimals: -2, expected: 1200 },
        ]
    }

    function test_round_decimals(data) {
        compare(MathUtil.roundDecimals(data.num, data.decimals), data.expected)
    }

    function test_format_number_data() {
        return [
            { tag: "default", value: 1234.5678, options: undefined, text: "1,234.568" },
            { tag: "integer", value: 2, options: undefined, text: "2" },
            { tag: "one decimal", value: 1.5, options: undefined, text: "1.5" },
            { tag: "rounds to zero", value: 0.0004, options: undefined, text: "0" },
            { tag: "no group separator", value: 1234567.891, options: { omitGroupSeparator: true },
              text: "1234567.891" },
            { tag: "two decimals", value: 37.456, options: { decimals: 2 }, text: "37.46" },
            { tag: "integer zeros stay", value: 100, options: undefined, text: "100" },
            { tag: "no decimals", value: 100, options: { decimals: 0 }, text: "100" },
            { tag: "no truncation", value: 2, options: { truncate: false }, text: "2.000" },
            { tag: "si kilo", value: 1500, options: { format: 's' }, text: "1.5k" },
            { tag: "si negative", value: -1500, options: { format: 's' }, text: "-1.5k" },
            { tag: "si rounding carries", value: 999999, options: { format: 's' }, text: "1,000k" },
            { tag: "si carry without prefix", value: 999.9, options: { format: 's' }, text: "1,000" },
            { tag: "si beyond peta", value: 2.5e18, options: { format: 's' }, text: "2,500P" },
            { tag: "si far beyond peta", value: 1.0e21, options: { format: 's' }, text: "1,000,000P" },
            { tag: "si far beyond peta ungrouped", value: 1.0e21,
              options: { format: 's', omitGroupSeparator: true }, text: "1000000P" },
            { tag: "si below one", value: 0.1234, options: { format: 's' }, text: "0.12" },
            { tag: "si truncates even when told not to", value: 2000, options: { format: 's', truncate: false },
              text: "2k" },
            { tag: "general", value: 123456, options: { format: 'g' }, text: "1.23E+5" },

            { tag: "scientific", value: 123456, options: { format: 'e', decimals: 2 }, text: "1.23E+5" },
            { tag: "not a number", value: NaN, options: undefined, text: "" },
            { tag: "undefined", value: undefined, options: undefined, text: "" },
            { tag: "infinite", value: Infinity, options: undefined, text: "" },
            { tag: "negative infinite with a dash", value: -Infinity, options: { nanText: "-" }, text: "-" },
            { tag: "not a number with a dash", value: NaN, options: { nanText: "–" }, text: "–" },
        ]
    }

    function test_format_number(data) {
        compare(MathUtil.formatNumber(data.value, data.options), data.text)
    }

    // A negative exponent stays as the locale writes it.
    function test_negative_exponent_kept() {
        verify(/^1\.23[eE]-05$/.test(MathUtil.formatNumber(0.00001234, { format: 'g' })))
    }

    function test_format_number_german_data() {
        return [
            { tag: "default", value: 1234.5, options: undefined, text: "1.234,5" },
            { tag: "zeros with the comma", value: 100, options: undefined, text: "100" },
            { tag: "no group separator", value: 1234567.891, options: { omitGroupSeparator: true },
              text: "1234567,891" },
            { tag: "si kilo", value: 1500, options: { format: 's' }, text: "1,5k" },
            { tag: "si carry", value: 999999, options: { format: 's' }, text: "1.000k" },
            { tag: "general", value: 123456, options: { format: 'g' }, text: "1,23E+5" },
        ]
    }

    function test_format_number_german(data) {
        TestSupport.set_default_locale("de_DE")
        compare(MathUtil.formatNumber(data.value, data.options), data.text)
    }
}
