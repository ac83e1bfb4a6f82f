#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace orv::foundation::flow {

class NodeBase;

// The untyped part of a port: its owning node, its display name and a
// generation counter. An output counts its writes; an input remembers the
// source generation its last consuming read saw.
class PortBase
{
public:
    PortBase(NodeBase& node, std::string_view name);
    virtual ~PortBase();
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;

    [[nodiscard]] virtual bool has_value() const = 0;
    [[nodiscard]] virtual bool dirty() const = 0;

    [[nodiscard]] NodeBase& node() const;
    [[nodiscard]] std::string name() const;
    void set_name(std::string_view name);

    [[nodiscard]] std::uint64_t generation() const;
    void set_generation(std::uint64_t generation);
    void reset_generation();
    void increment_generation();

private:
    NodeBase& m_node;
    std::string m_name;
    std::uint64_t m_generation = 0;
};

// "[node:port]"
std::string format_as(const PortBase& port);

} // namespace orv::foundation::flow

// Every port type logs as its text form.
template <typename T, typename Char>
struct fmt::formatter<T, Char, std::enable_if_t<std::is_base_of_v<orv::foundation::flow::PortBase, T>>>
    : fmt::formatter<std::string_view, Char>
{
    template <typename FormatContext>
    auto format(const T& port, FormatContext& ctx) const
    {
        return fmt::formatter<std::string_view, Char>::format(orv::foundation::flow::format_as(port), ctx);
    }
};
