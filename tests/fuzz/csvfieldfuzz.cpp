// CSV export fields of texts from documents (names, titles, formulas): with
// any delimiter, a field reads back, by the CSV quoting rules, as one field
// holding the text, behind an apostrophe when a spreadsheet would run it.

#include "data/csvoptions.h"
#include "fuzzinput.h"

#include <cstdlib>

namespace {

// The one field `line` holds, unquoted; nothing when it is not exactly one field.
std::optional<QString> read_one_field(const QString& line, const QString& delimiter)
{
    if (!line.startsWith(u'"')) {
        if ((!delimiter.isEmpty() && line.contains(delimiter)) || line.contains(u'"') || line.contains(u'\n')
            || line.contains(u'\r'))
            return std::nullopt;
        return line;
    }
    QString text;
    for (qsizetype i = 1; i < line.size(); ++i) {
        if (line[i] != u'"') {
            text += line[i];
            continue;
        }
        if (i + 1 == line.size())
            return text;
        if (line[i + 1] != u'"')
            return std::nullopt;
        text += u'"';
        ++i;
    }
    return std::nullopt;
}

bool runs_as_formula(const QString& text)
{
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the delimiter, the rest is the text.
    static const QStringList delimiters{QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t"),
                                        QString(), QStringLiteral("ab"), QStringLiteral("\"")};
    const QString& delimiter = delimiters[data[0] % delimiters.size()];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const auto number_field = read_one_field(data::csv_field(text, delimiter), delimiter);
    const auto text_field = read_one_field(data::csv_text_field(text, delimiter), delimiter);
    if (delimiter == QStringLiteral("\""))
        return 0; // a quote as delimiter cannot be told from quoting
    if (number_field != text)
        std::abort();
    if (text_field != (runs_as_formula(text) ? QStringLiteral("'") + text : text))
        std::abort();
    return 0;
}
