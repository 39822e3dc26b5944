#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "surface/PromptParse.h"

namespace skyhop {
namespace {

using K = InputKind;

struct ReplyCase {
    const char* line;
    std::vector<InputKind> kinds;
    std::optional<std::vector<InputValue>> expected;  // nullopt: "Redo from start"
};

std::ostream& operator<<(std::ostream& out, const ReplyCase& c) {
    return out << '"' << c.line << '"';
}

class ReplyCases : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyCases, ParseOrRefuse) {
    const ReplyCase& c = GetParam();
    EXPECT_EQ(parseInputReply(c.line, c.kinds), c.expected);
}

const std::nullopt_t kRedo = std::nullopt;
std::vector<InputValue> values(std::initializer_list<InputValue> v) {
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReplyCases,
    ::testing::Values(
        ReplyCase{"12", {K::Number}, values({12.0f})}, ReplyCase{"", {K::Number}, values({0.0f})},
        ReplyCase{"   ", {K::Number}, values({0.0f})},
        ReplyCase{" -1.5E+2 ", {K::Number}, values({-150.0f})},
        ReplyCase{"1D3", {K::Number}, values({1000.0f})},
        ReplyCase{"2.5e-1", {K::Number}, values({0.25f})},
        ReplyCase{".5", {K::Number}, values({0.5f})}, ReplyCase{"+5.", {K::Number}, values({5.0f})},
        ReplyCase{"12abc", {K::Number}, kRedo}, ReplyCase{"1 2", {K::Number}, kRedo},
        ReplyCase{"--1", {K::Number}, kRedo}, ReplyCase{"1E", {K::Number}, kRedo},
        ReplyCase{"1E+", {K::Number}, kRedo}, ReplyCase{".", {K::Number}, kRedo},
        ReplyCase{"-", {K::Number}, kRedo}, ReplyCase{"1.2.3", {K::Number}, kRedo},
        ReplyCase{"\"5\"", {K::Number}, kRedo}, ReplyCase{"1E39", {K::Number}, kRedo}));

INSTANTIATE_TEST_SUITE_P(WholeNumbers, ReplyCases,
                         ::testing::Values(ReplyCase{"2.5", {K::WholeNumber}, values({2.0f})},
                                           ReplyCase{"3.5", {K::WholeNumber}, values({4.0f})},
                                           ReplyCase{"-2.5", {K::WholeNumber}, values({-2.0f})},
                                           ReplyCase{"7.49", {K::WholeNumber}, values({7.0f})},
                                           ReplyCase{"32767", {K::WholeNumber}, values({32767.0f})},
                                           ReplyCase{
                                               "-32768.5", {K::WholeNumber}, values({-32768.0f})},
                                           ReplyCase{"", {K::WholeNumber}, values({0.0f})},
                                           ReplyCase{"32767.5", {K::WholeNumber}, kRedo},
                                           ReplyCase{"-32769", {K::WholeNumber}, kRedo},
                                           ReplyCase{"4E4", {K::WholeNumber}, kRedo},
                                           ReplyCase{"x", {K::WholeNumber}, kRedo}));

INSTANTIATE_TEST_SUITE_P(
    TextsAndCounts, ReplyCases,
    ::testing::Values(
        ReplyCase{"  Hor  ", {K::Text}, values({std::string("Hor")})},
        ReplyCase{"", {K::Text}, values({std::string("")})},
        ReplyCase{" \"Some Place, North\" ", {K::Text}, values({std::string("Some Place, North")})},
        ReplyCase{"\"  a \"", {K::Text}, values({std::string("  a ")})},
        ReplyCase{"\"open", {K::Text}, values({std::string("open")})},
        ReplyCase{"a\"b", {K::Text}, values({std::string("a\"b")})},
        ReplyCase{"\"ab\"cd", {K::Text}, kRedo},
        // a comma makes two items where one was asked for
        ReplyCase{"Some Place, North", {K::Text}, kRedo},
        ReplyCase{"Some Place, North",
                  {K::Text, K::Text},
                  values({std::string("Some Place"), std::string("North")})},
        ReplyCase{"W1AW, 41.7 , -72.7",
                  {K::Text, K::Number, K::Number},
                  values({std::string("W1AW"), 41.7f, -72.7f})},
        ReplyCase{"\"A, B\",3", {K::Text, K::WholeNumber}, values({std::string("A, B"), 3.0f})},
        ReplyCase{"1,2,", {K::Number, K::Number, K::Number}, values({1.0f, 2.0f, 0.0f})},
        ReplyCase{"1,2", {K::Number, K::Number, K::Number}, kRedo},
        ReplyCase{"1,2,3", {K::Number, K::Number}, kRedo},
        ReplyCase{"", {K::Number, K::Number}, kRedo}));

}  // namespace
}  // namespace skyhop
