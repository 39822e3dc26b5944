#pragma once
// The small country file and call-area table of tests/fixtures/lookup, read once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "lookup/Target.h"

namespace skyhop::test {

inline std::string lookupFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(SKYHOP_FIXTURES) / "lookup" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const LookupData& miniLookupData() {
    static const LookupData data = [] {
        LookupData d;
        CountryFileRead countries = parseCountryFile(lookupFixture("mini_cty.dat"));
        EXPECT_EQ(countries.error, "");
        d.countries = std::move(countries.file);
        CallAreaRead areas = parseCallAreas(lookupFixture("mini_callareas.txt"));
        EXPECT_EQ(areas.error, "");
        d.areas = std::move(areas.table);
        return d;
    }();
    return data;
}

}  // namespace skyhop::test
