#pragma once

#include <string>
#include <typeinfo>

namespace bw {

namespace detail {
std::string demangledName(const std::type_info& type);
}

// The type's name as written in the code ("bw::ui::Widget").
template <typename T>
std::string typeName() {
    return detail::demangledName(typeid(T));
}

}  // namespace bw
