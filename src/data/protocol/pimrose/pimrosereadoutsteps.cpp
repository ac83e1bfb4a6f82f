#include "data/protocol/pimrose/pimrosereadoutsteps.h"

#include <QString>
#include <QtGlobal>

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace data::protocol::pimrose {

namespace readout_steps_detail {

using WorkflowSteps = orv::foundation::data::module::v1::WorkflowSteps;

WorkflowSteps::Readout readout_step(std::string name)
{
    WorkflowSteps::Readout step;
    step.name = std::move(name);
    return step;
}

WorkflowSteps::Timer timer_step(std::string name, const std::chrono::seconds& wait)
{
    WorkflowSteps::Timer step;
    step.name = std::move(name);
    step.wait_time_seconds = wait.count();
    step.preferred_time_unit = WorkflowSteps::TimeUnit::Minutes;
    return step;
}

} // namespace readout_steps_detail

std::vector<ReadoutStep> direct_readout_steps(std::size_t count, const std::chrono::seconds& wait)
{
    namespace helpers = readout_steps_detail;
    if (count > static_cast<std::size_t>(max_readout_count))
        throw std::out_of_range(fmt::format("Readout count {} exceeds the limit of {}.", count, max_readout_count));

    const std::string readout = qtTrId("workflow-readout-step").toStdString();
    const std::string timer = qtTrId("workflow-timer-step").toStdString();
    std::vector<ReadoutStep> steps;
    steps.reserve(count > 1 ? 2 * count - 1 : 1);
    steps.emplace_back(helpers::readout_step(count > 1 ? fmt::format("{} #1", readout) : readout));
    for (std::size_t k = 1; k < count; ++k) {
        steps.emplace_back(helpers::timer_step(count > 2 ? fmt::format("{} #{}", timer, k) : timer, wait));
        steps.emplace_back(helpers::readout_step(fmt::format("{} #{}", readout, k + 1)));
    }
    return steps;
}

std::vector<ReadoutStep> kinetic_readout_steps()
{
    return {ReadoutStep(readout_steps_detail::readout_step(qtTrId("workflow-kinetic-readout-step").toStdString()))};
}

std::vector<ReadoutStep> regression_readout_steps()
{
    return {ReadoutStep(readout_steps_detail::readout_step(qtTrId("workflow-readout-step").toStdString()))};
}

} // namespace data::protocol::pimrose
