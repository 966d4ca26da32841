/*
 * Turns the argument list into HarnessOptions by looking each argument up in one table of rules. A
 * rule carries the option's name, its help text and a function that checks the value and stores
 * it, so the parse loop knows no option by itself. The loop settles where the value comes from,
 * calls the rule and stops at the first problem. Checks that involve several options run once,
 * after the loop. The help text is printed from the same table.
 */
#include "src/sim/OptionParser.h"

#include <charconv>
#include <functional>
#include <sstream>

namespace sim {

namespace {

// Returns "" or what is wrong with the value.
using Apply = std::function<std::string(HarnessOptions&, const std::string&)>;

// One row of the option table. The field order matters, because the table fills rows by position
// and leaves out the trailing fallback where there is none.
struct OptionRule {
    const char* name;
    const char* argument;  // null for a flag
    const char* help;
    Apply apply;
    // Set when the value may be left out; it is then this. A value given
    // must follow '=', so the next argument is never taken for it.
    const char* fallback = nullptr;
};

// True only when the whole text is a number within lo and hi: "12x" stops before the end, and an
// overflow sets ec. The range is tested after the number is stored, so "5000" against 0 to 999
// returns false with 5000 already in out; use out only on true.
bool parseInteger(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty() && out >= lo && out <= hi;
}

std::string rangeError(int64_t lo, int64_t hi) {
    return "expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

template <class T>
Apply integer(std::optional<T> HarnessOptions::*field, int64_t lo, int64_t hi) {
    // The bounds must fit T, since they are what keeps the cast below from cutting the number. The
    // field is written only after the check, and a repeated option overwrites the earlier value.
    return [=](HarnessOptions& o, const std::string& v) -> std::string {
        int64_t n = 0;
        if (!parseInteger(v, lo, hi, n)) return rangeError(lo, hi);
        o.*field = static_cast<T>(n);
        return {};
    };
}

Apply text(std::string HarnessOptions::*field) {
    return [=](HarnessOptions& o, const std::string& v) -> std::string {
        // An empty string in these fields means the option was not given, so "--data-dir=" is
        // refused instead of quietly selecting the default.
        if (v.empty()) return "expects a non-empty value";
        o.*field = v;
        return {};
    };
}

Apply flag(bool HarnessOptions::*field) {
    // The value is ignored because parseOptions has already refused one for a flag. A flag can
    // only be switched on.
    return [=](HarnessOptions& o, const std::string&) -> std::string {
        o.*field = true;
        return {};
    };
}

std::string applyRes(HarnessOptions& o, const std::string& v) {
    if (v.empty()) return "expects a folder";
    o.resDirs.push_back(v);
    return {};
}

std::string applySet(HarnessOptions& o, const std::string& v) {
    // Splits at the first '=', so "a=b=c" stores "b=c" under "a", and "a=" stores an empty value.
    // An empty key is refused.
    size_t eq = v.find('=');
    if (eq == std::string::npos || eq == 0) return "expects KEY=VALUE";
    o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    return {};
}

std::string applyBoosters(HarnessOptions& o, const std::string& v) {
    std::array<int, 3> values{};
    std::istringstream in(v);
    std::string part;
    size_t count = 0;
    while (std::getline(in, part, ',')) {
        int64_t n = 0;
        // The count is tested first, so a fourth number is refused before it could be written past
        // the array.
        if (count == 3 || !parseInteger(part, 0, 999, n))
            return "expects three whole numbers a,b,c (0 to 999)";
        values[count++] = int(n);
    }
    // getline yields no empty last part, so "1,2,3," also counts three and needs the test for a
    // trailing comma. For an empty value the count is 0, which ends the condition before back() is
    // called on an empty string.
    if (count != 3 || v.back() == ',') return "expects three whole numbers a,b,c (0 to 999)";
    o.boosters = values;
    return {};
}

// Picks the profile and switches autoplay on together. If the option is repeated the last one
// decides, and a bare --autoplay goes back to expert.
std::string applyAutoplay(HarnessOptions& o, const std::string& v) {
    if (v == "expert")
        o.player = PlayerProfile::Expert;
    else if (v == "casual")
        o.player = PlayerProfile::Casual;
    else
        return "expects expert or casual";
    o.autoplay = true;
    return {};
}

std::string applyRenderer(HarnessOptions& o, const std::string& v) {
    std::optional<eng::RendererChoice> choice = eng::parseRendererChoice(v);
    // Automatic is what leaving the option out gives, so it is refused as an explicit value.
    if (!choice || *choice == eng::RendererChoice::Automatic) return "expects software or accelerated";
    o.renderer = *choice;
    return {};
}

const std::vector<OptionRule>& table() {
    // Built on the first call and kept until the program ends, so the rule pointers that find()
    // hands out stay valid.
    static const std::vector<OptionRule> rules = {
        {"--headless", nullptr, "no window and no audio device; frames run back to back (dt 1/40 s)",
         flag(&HarnessOptions::headless)},
        {"--data-dir", "DIR", "where the save store lives (default: the XDG data directory)",
         text(&HarnessOptions::dataDir)},
        {"--res", "DIR", "an extra resource folder searched before the built-in one (repeatable)", applyRes},
        {"--set", "KEY=VALUE", "write VALUE into the store under KEY before start-up (repeatable)", applySet},
        {"--seed", "N", "every (re)seed of the random generator uses N",
         integer(&HarnessOptions::seed, INT64_MIN, INT64_MAX)},
        {"--clock", "EPOCH", "the wall clock starts at EPOCH seconds and advances with simulated time",
         integer(&HarnessOptions::clock, 0, kLastEpoch)},
        {"--start-level", "N", "after start-up, start level N as the pre-level dialog's start button does",
         integer(&HarnessOptions::startLevel, 1, 9999)},
        {"--potion", "P", "the potion (startItem) that --start-level uses",
         integer(&HarnessOptions::potion, 0, 999)},
        {"--boosters", "a,b,c", "the three start boosters that --start-level uses", applyBoosters},
        {"--script", "FILE", "input script, one JSON object per line ('-' = standard input)",
         text(&HarnessOptions::script)},
        {"--autoplay", "PROFILE",
         "the built-in player aims and shoots until the level ends (expert, the default, or casual)",
         applyAutoplay, "expert"},
        {"--autoplay-items", nullptr, "the built-in player may load a shot item on the level's last shot",
         flag(&HarnessOptions::autoplayItems)},
        {"--max-frames", "N", "stop after N frames", integer(&HarnessOptions::maxFrames, 0, 1000000000)},
        {"--dump", "FILE", "write the state snapshot at exit ('-' = standard output)",
         text(&HarnessOptions::dump)},
        {"--screenshot", "FILE", "render the last frame to a PNG", text(&HarnessOptions::screenshot)},
        {"--no-video", nullptr, "the platform stand-in reports no rewarded video available",
         flag(&HarnessOptions::noVideo)},
        {"--renderer", "KIND",
         "draw the window in software or accelerated (default: software where the GPU driver draws on the "
         "CPU)",
         applyRenderer},
        {"--check-redraw", nullptr,
         "headless: draw each frame whole and in part and count on standard error the frames that differ",
         flag(&HarnessOptions::checkRedraw)},
        {"--stats", nullptr, "show the engine's frame statistics", flag(&HarnessOptions::stats)},
        {"--verbose", nullptr, "debug log, including each missing asset once",
         flag(&HarnessOptions::verbose)},
        {"--demo", nullptr, "run the engine's showcase scene instead of the game",
         flag(&HarnessOptions::demo)},
        {"--check-data", nullptr,
         "check every file the game names; exit non-zero if any is missing or malformed",
         flag(&HarnessOptions::checkData)},
        {"--help", nullptr, "show this list", flag(&HarnessOptions::help)},
    };
    return rules;
}

std::string argumentHelp(const OptionRule& rule) {
    if (!rule.argument) return {};
    // Gives "[=PROFILE]" for a value that may be left out and " DIR" for a required one, matching
    // how parseOptions reads them.
    return rule.fallback ? std::string("[=") + rule.argument + "]" : std::string(" ") + rule.argument;
}

const OptionRule* find(const std::string& name) {
    for (const OptionRule& rule : table())
        if (name == rule.name) return &rule;
    return nullptr;
}

std::string checkCombinations(const HarnessOptions& o) {
    // Tests whether the options were given, not their values: "--potion 0" without --start-level
    // is an error too.
    if ((o.potion || o.boosters) && !o.startLevel) return "--potion and --boosters need --start-level";
    if (o.demo && o.startLevel) return "--start-level starts a level of the game, not of --demo";
    return {};
}

}  // namespace

OptionParseResult parseOptions(const std::vector<std::string>& args) {
    OptionParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        size_t eq = arg.find('=');
        // Cuts at the first '=' only, so "--set=a=b" gives the name "--set" and the value "a=b".
        // Without '=', eq is npos and substr keeps the whole argument.
        std::string name = arg.substr(0, eq);
        const OptionRule* rule = arg.rfind("--", 0) == 0 ? find(name) : nullptr;
        if (!rule) {
            result.error = "unknown option '" + arg + "' (see --help)";
            return result;
        }
        std::string value;
        if (rule->argument) {
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (rule->fallback) {
                // The next argument is not consumed here: in "--autoplay casual", autoplay gets
                // "expert" and "casual" is then reported as an unknown option.
                value = rule->fallback;
            } else if (i + 1 < args.size()) {
                // Takes the next argument whatever it looks like, which lets "--seed -5" work;
                // "--script --help" likewise reads "--help" as the file name. The increment keeps
                // the loop from parsing the value as an option.
                value = args[++i];
            } else {
                result.error = name + " expects " + rule->argument;
                return result;
            }
        } else if (eq != std::string::npos) {
            result.error = name + " takes no value";
            return result;
        }
        std::string problem = rule->apply(result.options, value);
        if (!problem.empty()) {
            // The rules word their messages to follow the option's name, as in "--potion expects a
            // whole number from 0 to 999 (got 'x')". Options applied before the error stay set in
            // the result, so callers must test ok() first.
            result.error = name + " " + problem + " (got '" + value + "')";
            return result;
        }
    }
    // Run after the loop so that the order of the options does not matter.
    result.error = checkCombinations(result.options);
    return result;
}

std::string optionsHelp() {
    std::ostringstream out;
    out << "usage: orbglimmers [options]\n\n";
    for (const OptionRule& rule : table()) {
        std::string head = std::string("  ") + rule.name + argumentHelp(rule);
        out << head;
        // Help texts start at column 26: "  --headless" is 12 characters long and gets 14 spaces.
        // A head of 26 or more still gets one space, so the two never run together.
        out << std::string(head.size() < 26 ? 26 - head.size() : 1, ' ') << rule.help << '\n';
    }
    out << "\nScript lines, snapshot keys and examples: see README.md.\n";
    return out.str();
}

}  // namespace sim
