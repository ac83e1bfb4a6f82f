#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orv::foundation::flow {

class Graph;
class InputPortBase;

// The untyped part of a dataflow node: its graph, its name and its own dirty
// flag. Whether a node must recompute is derived on demand from its inputs
// (see Node); update() brings upstream nodes up to date first.
class NodeBase
{
public:
    NodeBase(Graph& graph, std::string_view name);
    virtual ~NodeBase();
    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;

    [[nodiscard]] std::string_view name() const;
    [[nodiscard]] Graph& graph() const;

    // The own dirty flag; derived nodes add what their inputs say.
    [[nodiscard]] virtual bool dirty() const;
    // Forces a recomputation at the next update.
    void mark_dirty();

    // Disconnects this node's inputs that read from `node`.
    virtual void detach_from(const NodeBase& node);

protected:
    // Recomputes the outputs from the inputs; called by update() only.
    virtual void update_impl() = 0;
    // Called by update() instead of update_impl() when an input's source
    // holds no value; by default the outputs keep what they hold.
    virtual void update_without_upstream_data() {}

public:
    // The input ports in declaration order.
    [[nodiscard]] virtual std::vector<InputPortBase*> all_inputs() const;

    // Recomputes when dirty, after bringing the distinct upstream nodes up to
    // date; aborts with a warning on an unconnected input or missing data.
    void update();
    void detach();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// "[name]"
std::string format_as(const NodeBase& node);

} // namespace orv::foundation::flow

// Every node type logs as its text form.
template <typename T, typename Char>
struct fmt::formatter<T, Char, std::enable_if_t<std::is_base_of_v<orv::foundation::flow::NodeBase, T>>>
    : fmt::formatter<std::string_view, Char>
{
    template <typename FormatContext>
    auto format(const T& node, FormatContext& ctx) const
    {
        return fmt::formatter<std::string_view, Char>::format(orv::foundation::flow::format_as(node), ctx);
    }
};
