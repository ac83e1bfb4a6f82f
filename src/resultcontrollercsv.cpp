// The CSV file of the result controller's current assay.
#include "data/applicationsettings.h"
#include "data/csvoptions.h"
#include "data/metarow.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "resultcontrollerprivate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace detail {

namespace result_csv_detail {

struct CsvSeparators
{
    QString decimal_point;
    QString delimiter;
};

// The default locale's decimal point, with ";" as delimiter when that point is
// a comma and "," otherwise.
CsvSeparators locale_separators()
{
    const QString decimal_point = QLocale().decimalPoint();
    return {decimal_point, decimal_point == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",")};
}

// A delimiter that splits the file into readable fields: not empty, and no
// quote or line break, which the quoting itself uses.
bool is_readable_delimiter(const QString& delimiter)
{
    return !delimiter.isEmpty() && !delimiter.contains(QLatin1Char('"')) && !delimiter.contains(QLatin1Char('\r'))
           && !delimiter.contains(QLatin1Char('\n'));
}

// The user's own separators when enabled and usable, else the locale's. The
// settings field refuses an empty entry, but a settings file may hold one:
// without a decimal point 0.100 would read as 100.
CsvSeparators chosen_separators(const data::ApplicationSettings* settings)
{
    const data::CsvOptions* options = settings ? settings->csv_options_raw() : nullptr;
    if (!options || !options->custom_enabled())
        return locale_separators();
    const auto log = orv::foundation::logging::detail::logger(log_c_app());
    if (!is_readable_delimiter(options->delimiter())) {
        log->warn("The CSV delimiter \"{}\" cannot be read back; exporting with the language's separators",
                  options->delimiter());
        return locale_separators();
    }
    if (options->decimal_point().isEmpty()) {
        log->warn("The CSV decimal point is empty; exporting with the language's separators");
        return locale_separators();
    }
    return {options->decimal_point(), options->delimiter()};
}

QString translated(const std::string& id)
{
    return qtTrId(id.c_str());
}

// A synopsis value as the results page shows it: the infinity sign, "Yes" for
// a check, or the translations of the U+001F-separated parts joined, a time
// unit after a whole number in the form of that count.
QString synopsis_value_text(const data::MetaRow& row)
{
    switch (row.kind) {
    case data::MetaRow::Kind::Infinity: return QString(QChar(0x221E));
    case data::MetaRow::Kind::Check: return qtTrId("synopsis-value-enabled");
    case data::MetaRow::Kind::Text: {
        QString text;
        for (const auto& part : data::meta_value_parts(row.value))
            text += qtTrId(part.id.c_str(), part.count);
        return text;
    }
    }
    return {};
}

// One line per synopsis row (name and value), an empty line where the section changes.
void append_synopsis(QStringList& elements, const data::assay::BaseAssay& assay, const QString& delimiter)
{
    const auto rows = assay.synopsis_meta();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        if (index > 0 && row.section != rows[index - 1].section)
            elements.append(QString());
        elements.append(QStringLiteral("%0%1%2").arg(data::csv_text_field(translated(row.name), delimiter), delimiter,
                                                      data::csv_text_field(synopsis_value_text(row), delimiter)));
    }
}

// A titled table block, left out with its title when the table has no rows.
template <typename Model>
void append_titled_block(QStringList& elements, const Model* model, const char* title_id,
                         const CsvSeparators& separators)
{
    if (!model || model->rowCount() < 1)
        return;
    elements.append(data::csv_text_field(qtTrId(title_id), separators.delimiter));
    elements.append(model->to_csv(separators.decimal_point, separators.delimiter));
}

} // namespace result_csv_detail

QByteArray write_assay_csv(const ResultControllerPrivate& controller)
{
    namespace helpers = result_csv_detail;
    const auto& assay = controller.current_assay;
    if (!assay)
        return {};
    const auto separators = helpers::chosen_separators(controller.settings.get());
    const QString& delimiter = separators.delimiter;

    QStringList elements;
    elements.append(data::csv_text_field(assay->q_name(), delimiter));
    const data::protocol::BaseProtocol* protocol = assay->protocol_ptr();
    elements.append(protocol ? data::csv_text_field(protocol->q_name(), delimiter) : QString());
    elements.append(QLocale::c().toString(assay->q_last_modified().toUTC(), QStringLiteral("yyyy-MM-dd hh:mm")));
    helpers::append_synopsis(elements, *assay, delimiter);
    elements.append(QString());

    if (controller.plate_result_model)
        elements.append(controller.plate_result_model->to_csv(separators.decimal_point, delimiter));
    helpers::append_titled_block(elements, controller.blanks_result_model.get(), "well-label-blank", separators);
    helpers::append_titled_block(elements, controller.standards_result_model.get(), "well-label-standard",
                                 separators);
    helpers::append_titled_block(elements, controller.samples_result_model.get(), "well-label-sample", separators);
    helpers::append_titled_block(elements, controller.validation_result_model.get(), "validation-result-table-title",
                                 separators);
    return elements.join(QLatin1Char('\n')).toUtf8();
}

} // namespace detail
