/*
 * Calls the command line parser directly, with no game process, and checks the structure it
 * returns. Bad input is reported as text in the error field, which is empty on success, while the
 * game's own settings sit in a nested part. The cases cover the accepted spellings, the limits of
 * the numbers and repeated parsing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace game {
namespace {

// Puts the program name first, as argv has it. The pointers are gathered after the insertion,
// since inserting may move the strings and leave earlier pointers dangling.
CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "starhive");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, ReadsLongOptionsWithSpaceOrEqualsAndBundledShortFlags) {
    for (auto args : {std::vector<std::string>{"--data-dir", "/x/d", "--clock", "1798675200.5", "--seed", "7"},
                      std::vector<std::string>{"--data-dir=/x/d", "--clock=1798675200.5", "--seed=7"}}) {
        CommandLine cl = parse(args);
        EXPECT_EQ(cl.error, "");
        EXPECT_EQ(cl.game.data_dir, "/x/d");
        // Exact comparison works because a half is represented exactly in a double of this size.
        EXPECT_EQ(cl.game.clock_start, 1798675200.5);
        EXPECT_EQ(cl.game.seed, 7u);
    }
    CommandLine flags = parse({"-vV"});
    EXPECT_TRUE(flags.verbose);
    EXPECT_TRUE(flags.version);
    EXPECT_TRUE(parse({"-h"}).help);
    // A lone dash after --script is its value and must not be taken for an option.
    CommandLine headless = parse({"--headless", "--script", "-", "--resources", "/r", "--os", "Android"});
    EXPECT_EQ(headless.error, "");
    EXPECT_TRUE(headless.headless);
    EXPECT_EQ(headless.script, "-");
    EXPECT_EQ(headless.game.resource_dir, "/r");
    EXPECT_EQ(headless.game.os_name, "Android");
}

// Each case names a piece of the expected message. Text that is no finite number, such as 1e999,
// which overflows a double, is told apart from a real number outside the range, such as 1e300.
TEST(Options, RefusesWhatCannotBeReadOrRepresented) {
    struct Case {
        std::vector<std::string> args;
        std::string error_part;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=1"}, "unknown option --bogus=1"},
        {{"-x"}, "unknown option -x"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--clock"}, "--clock needs a value"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--headless"}, "--headless needs --script"},
        {{"--clock", "1e300"}, "outside the times the game can show"},
        {{"--clock", "-1"}, "outside the times the game can show"},
        {{"--clock", "253402300800"}, "outside the times the game can show"},
        {{"--clock", "1e999"}, "--clock needs a number"},
        {{"--clock", "nan"}, "--clock needs a number"},
        {{"--clock", "12abc"}, "--clock needs a number"},
        {{"--clock="}, "--clock needs a number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed", "1.5"}, "--seed needs a whole number"},
    };
    for (const auto& c : cases) {
        CommandLine cl = parse(c.args);
        EXPECT_NE(cl.error.find(c.error_part), std::string::npos) << c.args[0] << ": got '" << cl.error << "'";
    }
    EXPECT_EQ(parse({"--clock", "253402300799"}).error, "") << "the last second of year 9999 still shows";
    // This is 2^64 - 1, the largest seed; one more is refused above.
    EXPECT_EQ(parse({"--seed", "18446744073709551615"}).error, "");
}

// Parsers in the getopt family keep global state and may move stray arguments to the end of argv.
// The untouched second entry and the clean second parse rule out both effects.
TEST(Options, CanBeParsedAgainAndLeavesTheCallersArguments) {
    std::vector<std::string> args{"starhive", "stray", "--seed", "3"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    EXPECT_NE(parse_command_line(4, argv.data()).error, "");
    EXPECT_EQ(std::string(argv[1]), "stray");
    EXPECT_EQ(parse({"--seed", "4"}).game.seed, 4u);
}

}  // namespace
}  // namespace game
