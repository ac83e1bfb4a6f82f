// Number formatting of every value the views show, in the application's
// default locale. Stateless.

const siPrefixes = ["", "k", "M", "G", "T", "P"]

// Rounds to `decimals` places with the script's rounding (halves toward
// positive infinity).
export function roundDecimals(num, decimals) {
    const m = Math.pow(10, decimals)
    return Math.round(num * m) / m
}

function integerDigits(value) {
    return Math.floor(Math.abs(value)).toString().length
}

// The display text of `value`; options (all optional): decimals (3), format
// ('f'; 's' for SI prefixes; or a locale format letter such as 'g' or 'e'),
// truncate (true: trailing fraction zeros dropped in the fixed formats),
// nanText (""), omitGroupSeparator (false).
export function formatNumber(value, options) {
    const opts = options || {}
    const nanText = opts.nanText !== undefined ? opts.nanText : ""
    if (isNaN(value) || !isFinite(value))
        return nanText
    let decimals = opts.decimals !== undefined ? opts.decimals : 3
    const requested = opts.format !== undefined ? opts.format : 'f'
    let format = requested
    let truncate = opts.truncate !== undefined ? opts.truncate : true
    let prefix = 0

    if (format === 'f')
        value = roundDecimals(value, decimals)
    if (format === 's') {
        format = 'f'
        truncate = true
        while (Math.abs(value) >= 1000 && prefix < siPrefixes.length - 1) {
            value /= 1000
            prefix += 1
        }
        decimals = Math.abs(value) < 1000 ? 3 - integerDigits(value) : 0
    }

    const locale = Qt.locale()
    let text = Number(value).toLocaleString(locale, format, decimals)
    if (opts.omitGroupSeparator === true && locale.groupSeparator !== "")
        text = text.split(locale.groupSeparator).join("")
    if (format === 'f' && decimals > 0 && truncate)
        text = text.replace(locale.decimalPoint === "," ? /,?0+$/ : /\.?0+$/, "")

    if (requested === 's')
        return text + siPrefixes[prefix]
    // Qt writes the exponent symbol in either case depending on its version.
    return text.replace(/[eE]\+0*(\d+)/, "E+$1")
}
