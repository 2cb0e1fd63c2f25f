/*
 * Checks userNameFromAnswer, which turns the name prompt's answer into a header name of exactly 30
 * characters. The answer is converted to Cyrillic capitals, its leading blanks are removed,
 * control characters become blanks, and it is cut at 30 and padded with blanks. The prompt's
 * message text is checked as well.
 */
#include "ui/name_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "core/fixed_text.h"

namespace hx {
namespace {

// Builds n copies of s, so that a multibyte UTF-8 letter can be repeated, which std::string(n, c)
// cannot do.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

struct NameCase {
    const char* name;
    std::string answer;
    std::string expected;
};

class UserNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(UserNameTest, ThirtyCyrillicCapitals) {
    const NameCase& c = GetParam();
    const std::string name = userNameFromAnswer(c.answer);
    EXPECT_EQ(name, c.expected);
    // Counts characters rather than bytes: each Cyrillic letter takes two bytes in UTF-8, so the
    // byte length of these names is larger than 30.
    EXPECT_EQ(characterCount(name), 30U);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UserNameTest,
    ::testing::Values(NameCase{"TypedInLatinLayout", "ntcn", "ТЕСТ" + std::string(26, ' ')},
                      NameCase{"CancelGivesBlanks", "", std::string(30, ' ')},
                      NameCase{"SmallCyrillicAndInitials", "  Петров П.П.",
                               "ПЕТРОВ П.П." + std::string(19, ' ')},
                      // Cut to 30 characters before the repair: the 31st letter is lost.
                      // Control characters never reach the printout's header: each is a blank.
                      NameCase{"ControlCharactersBlanked", "\tПетров\u202E\nП.\x1bП.",
                               "ПЕТРОВ  П. П." + std::string(17, ' ')},
                      NameCase{"LongNameCut", std::string(29, 'f') + "dd", repeat("А", 29) + "В"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NamePrompt, Message) {
    EXPECT_EQ(kNamePromptMessage, "  ВВЕДИТЕ, ПОЖАЛУЙСТА\r\n СВОЮ ФАМИЛИЮ И ИНИЦИАЛЫ");
}

}  // namespace
}  // namespace hx
