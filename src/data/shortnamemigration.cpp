/*
 * Renames first and lowers last, since the decrement looks for "ST_": "Standard_1" turns into
 * "ST_1", then "ST_0".
 */
#include "data/shortnamemigration.h"

#include "utility/caseinsensitive.h"

namespace data {

void migrate_formula_text_to_short_tokens(std::string& text)
{
    utility::replace_all_case_insensitive(text, "Blank", "BK");
    utility::replace_all_case_insensitive(text, "Standard_", "ST_");
    // A second call on the same text would lower the numbers again.
    utility::decrement_numbers_after_prefix_case_insensitive(text, "ST_");
}

} // namespace data
