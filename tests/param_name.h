#pragma once

#include <cctype>
#include <string>

namespace hx::testing {

/// The name of a table row of a parameterised test: the letters and digits of what it checks.
inline std::string paramName(const char* what) {
    std::string name;
    for (const char* c = what; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name.push_back(*c);
        }
    }
    return name;
}

}  // namespace hx::testing
