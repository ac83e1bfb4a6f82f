#pragma once

#include <boost/uuid/uuid.hpp>

#include <memory>
#include <string>
#include <vector>

namespace orv::foundation::data {
class Database;
}

namespace readout {

// The assays whose readout runs, marked in the database beside them: a mark
// is stored when a readout starts and cleared when it ends (finished, failed
// or stopped). A mark that a start finds was left by a program that ended
// without clearing it, that is, one that was killed.
//
// Each mark is a document of its own (its "id" is the assay's) in the
// collection "running_readout" of the assays' scope, which no other part
// reads. A mark that cannot be stored is logged; a mark that cannot be
// cleared is logged and cleared at the next mark or clear.
class RunningReadoutMarks
{
public:
    RunningReadoutMarks(std::shared_ptr<orv::foundation::data::Database> database, std::string scope);
    ~RunningReadoutMarks();
    RunningReadoutMarks(const RunningReadoutMarks&) = delete;
    RunningReadoutMarks& operator=(const RunningReadoutMarks&) = delete;

    void mark(const boost::uuids::uuid& assay);
    void clear(const boost::uuids::uuid& assay);
    // The ids of the marked assays; none when they cannot be read (logged).
    std::vector<std::string> marked() const;
    // Clears the mark of the assay with this id text.
    void clear(const std::string& assay_id);

private:
    bool try_clear(const std::string& assay_id);
    void clear_waiting();

    std::shared_ptr<orv::foundation::data::Database> m_database;
    std::string m_scope;
    // The marks whose clearing failed, cleared at the next chance.
    std::vector<std::string> m_waiting_clears;
};

} // namespace readout
