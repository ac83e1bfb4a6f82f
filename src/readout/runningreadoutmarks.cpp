/*
 * Keeps one small database document per running readout, so that a later start can tell which
 * readouts never reached their end. Database errors are caught and logged here, so a failing
 * database does not stop a readout. A removal that fails puts the assay's id on a waiting list in
 * memory; marking, clearing and destruction each work through that list first.
 */
#include "readout/runningreadoutmarks.h"

#include "foundation/data/database.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <boost/uuid/uuid_io.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace readout {
namespace {

const std::string marks_collection = "running_readout";

auto marks_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

} // namespace

RunningReadoutMarks::RunningReadoutMarks(std::shared_ptr<orv::foundation::data::Database> database,
                                         std::string scope)
    : m_database(std::move(database))
    , m_scope(std::move(scope))
{
}

RunningReadoutMarks::~RunningReadoutMarks()
{
    // Last chance for the waiting ids, as the list dies with the object. An id that fails again
    // can stay in the database and be reported by marked() after the next start.
    clear_waiting();
}

void RunningReadoutMarks::mark(const boost::uuids::uuid& assay)
{
    // Old removals go before the store: one that succeeds now for this same assay can no longer
    // delete the mark stored below.
    clear_waiting();
    const std::string id = boost::uuids::to_string(assay);
    try {
        m_database->store(nlohmann::json{{orv::foundation::data::Database::PROPERTY_ID, id},
                                         {orv::foundation::data::Database::PROPERTY_LAST_MODIFIED, ""}},
                          marks_collection, m_scope);
    } catch (const std::exception& error) {
        marks_log()->error("Marking the running readout of assay {} failed: {}", id, error.what());
    }
}

void RunningReadoutMarks::clear(const boost::uuids::uuid& assay)
{
    clear(boost::uuids::to_string(assay));
}

void RunningReadoutMarks::clear(const std::string& assay_id)
{
    clear_waiting();
    // The search runs just after a failed removal and keeps an id from being listed twice.
    if (!try_clear(assay_id) && std::find(m_waiting_clears.begin(), m_waiting_clears.end(), assay_id)
            == m_waiting_clears.end())
        m_waiting_clears.push_back(assay_id);
}

std::vector<std::string> RunningReadoutMarks::marked() const
{
    std::vector<std::string> ids;
    try {
        for (const std::string& text :
             m_database->load(std::numeric_limits<std::size_t>::max(), marks_collection, m_scope,
                              orv::foundation::data::Database::PROPERTY_LAST_MODIFIED)) {
            // Parsing without exceptions turns malformed text into a non-object, so one bad
            // document is skipped and the others are still returned.
            const auto mark = nlohmann::json::parse(text, nullptr, false);
            const auto id = mark.is_object() ? mark.find(orv::foundation::data::Database::PROPERTY_ID) : mark.end();
            if (mark.is_object() && id != mark.end() && id->is_string())
                ids.push_back(id->get<std::string>());
        }
    } catch (const std::exception& error) {
        marks_log()->error("Reading the marks of running readouts failed: {}", error.what());
    }
    return ids;
}

bool RunningReadoutMarks::try_clear(const std::string& assay_id)
{
    try {
        m_database->remove(assay_id, marks_collection, m_scope);
        return true;
    } catch (const std::exception& error) {
        marks_log()->error("Clearing the running readout mark of assay {} failed: {}", assay_id, error.what());
        return false;
    }
}

void RunningReadoutMarks::clear_waiting()
{
    // The list is emptied before the loop, so failures go into a fresh one: from {a, b} with a
    // failing, {a} remains.
    auto waiting = std::exchange(m_waiting_clears, {});
    for (const std::string& id : waiting) {
        if (!try_clear(id))
            m_waiting_clears.push_back(id);
    }
}

} // namespace readout
