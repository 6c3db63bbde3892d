// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>

// Names for the cases of a parameterised test, so that the test's name and
// a failure's message say which case it was.
//
// A case names itself in a member `name`; a type without one (an enum, say)
// gives a function `caseName(value)` beside it. A test file then writes
//
//   using casenames::PrintTo;   // in the namespace of its case types
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::Values(...), casenames::byName);
//
// Cases combined with ::testing::Combine are named by their parts' names
// joined with '_'.
namespace casenames {

template<typename Case>
concept HasNameMember = requires(const Case &c) { std::string(c.name); };

template<typename Case>
concept HasCaseName = requires(const Case &c) { std::string(caseName(c)); };

template<typename Case>
concept Named = HasNameMember<Case> || HasCaseName<Case>;

template<Named Case>
std::string nameOf(const Case &c)
{
    if constexpr (HasNameMember<Case>)
        return std::string(c.name);
    else
        return std::string(caseName(c));
}

template<Named... Parts>
std::string nameOf(const std::tuple<Parts...> &parts)
{
    std::string joined;
    std::apply([&](const auto &...part) { ((joined += (joined.empty() ? "" : "_") + nameOf(part)), ...); },
               parts);
    return joined;
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct ByName
{
    template<typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param> &param) const
    {
        return nameOf(param.param);
    }
};
inline constexpr ByName byName;

// What GoogleTest prints for a named case, found by argument-dependent
// lookup once the case type's namespace says `using casenames::PrintTo;`.
template<Named Case>
void PrintTo(const Case &c, std::ostream *os)
{
    *os << nameOf(c);
}

} // namespace casenames
