#pragma once
// Names of enumeration values as text ("FourFourTwo", "Deep", "CAM"), for content files,
// logs and menus. An enumeration opts in with a specialisation of EnumNames listing its
// names in value order (values 0, 1, 2, ...).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

template <class E>
struct EnumNames;

template <class E>
std::string_view EnumToString(E value) {
    const auto& names = EnumNames<E>::names;
    auto i = static_cast<std::size_t>(static_cast<std::int64_t>(value));
    return i < names.size() ? names[i] : std::string_view("?");
}

template <class E>
std::optional<E> EnumFromString(std::string_view text) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::names.size();
}
