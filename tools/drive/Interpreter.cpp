/*
 * Turns one line of text into a call on the game's Driver and writes the outcome into a Reply.
 * run() splits off the first word, looks it up in a table and checks the rest against what the row
 * allows; only then does it call the handler. The handlers therefore read their numbers by index
 * without checking how many there are. Failures are reported through the Reply.
 */
#include "Interpreter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "host/Game.h"

using namespace engine;

namespace {

// Marks a command that takes the rest of the line as it stands, provided there is some.
constexpr int kAnyText = -1;
/// Larger numbers are mistakes, and would overflow on their way to frames and pixels.
constexpr double kLargestNumber = 1e6;
// Includes the carriage return, so lines that end in "\r\n" work as well.
constexpr const char* kBlanks = " \t\r";

// Text of nothing but blanks has to be caught first, as it has no start to cut from. Blanks
// between words are kept.
std::string trimmed(const std::string& text) {
    const size_t start = text.find_first_not_of(kBlanks);
    return start == std::string::npos ? "" : text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

// All or nothing: "10 20" gives two numbers, while "10 2x" gives none, because strtod() stops at
// the x and not at the end of the word.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        char* end = nullptr;
        numbers.push_back(std::strtod(word.c_str(), &end));
        // Written as a negated comparison so that "nan", which strtod() accepts, is refused too:
        // any comparison with it is false. "inf" fails as too large.
        if (*end != '\0' || !(std::abs(numbers.back()) <= kLargestNumber)) return {};
    }
    return numbers;
}

/// Spells Return and Backspace as the driver takes them.
std::string withKeys(std::string text) {
    // Each pair of a backslash and a letter shrinks to one character, and ++at steps past it. Any
    // other backslash stays and is stepped over, so the loop always moves on.
    for (size_t at = 0; (at = text.find('\\', at)) != std::string::npos; ++at) {
        if (text.compare(at, 2, "\\n") == 0) text.replace(at, 2, "\n");
        if (text.compare(at, 2, "\\b") == 0) text.replace(at, 2, "\b");
    }
    return text;
}

// Writes the failure itself, so callers just skip their work when it returns false.
bool isDuration(double seconds, Reply& reply) {
    if (seconds < 0) reply.fail("SECONDS cannot be negative");
    return seconds >= 0;
}

// The box is written as x, y, width, height. Text, picture and enabled appear only for nodes that
// have them, so a reader must expect missing keys.
void describe(const NodeInfo& node, Reply& reply) {
    reply.key("name").text(node.name);
    reply.key("box").array([&] {
        const Rect& box = node.box;
        for (const float number : {box.origin.x, box.origin.y, box.size.width, box.size.height}) reply.real(number);
    });
    if (node.text) reply.key("text").text(*node.text);
    if (node.picture) reply.key("picture").text(*node.picture);
    if (node.enabled) reply.key("enabled").flag(*node.enabled);
}

}  // namespace

struct Interpreter::Command {
    const char* name;
    const char* usage;
    int numberCount;  ///< Or `kAnyText`.
    void (Interpreter::*run)(const Arguments&, Reply&);

    bool accepts(const Arguments& arguments) const {
        if (numberCount == kAnyText) return !arguments.text.empty();
        // With no arguments allowed, the text is tested and not the numbers: "up now" holds no
        // numbers either and would pass as correct.
        return numberCount == 0 ? arguments.text.empty() : std::ssize(arguments.numbers) == numberCount;
    }
};

// The count in each row is a promise to its handler: "drag" reads numbers 0 to 4 because its row
// demands five. Change both together.
const Interpreter::Command Interpreter::kCommands[] = {
    {"wait", "wait SECONDS", 1, &Interpreter::wait},
    {"down", "down X Y", 2, &Interpreter::down},
    {"move", "move X Y", 2, &Interpreter::move},
    {"up", "up", 0, &Interpreter::up},
    {"tap", "tap NAME, or tap X Y", kAnyText, &Interpreter::tap},
    {"drag", "drag X1 Y1 X2 Y2 SECONDS", 5, &Interpreter::drag},
    {"back", "back", 0, &Interpreter::back},
    {"type", "type TEXT", kAnyText, &Interpreter::type},
    {"background", "background", 0, &Interpreter::background},
    {"foreground", "foreground", 0, &Interpreter::foreground},
    {"goto", "goto N", 1, &Interpreter::goTo},
    {"nodes", "nodes", 0, &Interpreter::nodes},
    {"get", "get KEY", kAnyText, &Interpreter::get},
    {"events", "events", 0, &Interpreter::events},
    {"shot", "shot FILE", kAnyText, &Interpreter::shot},
    {"monkey", "monkey SECONDS", 1, &Interpreter::monkey},
};

void Interpreter::run(const std::string& line, Reply& reply) {
    const std::string words = trimmed(line);
    if (words.empty()) return;
    // For a lone word find_first_of() returns npos, and substr() then takes it whole. "drag 10 20
    // 30 40 1.5" gives the name "drag", the rest as text, and five numbers.
    const std::string name = words.substr(0, words.find_first_of(kBlanks));
    const std::string rest = trimmed(words.substr(name.size()));
    const Arguments arguments{rest, numbersIn(rest)};

    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    // Must come before the row is used, as the end of the table is not a command.
    if (command == std::end(kCommands)) return reply.fail("unknown command: " + name);
    if (!command->accepts(arguments)) return reply.fail(std::string("usage: ") + command->usage);

    (this->*command->run)(arguments, reply);
    // Added after any command that was run, even one that failed, so the caller learns that the
    // game is over. Lines refused above return without it.
    if (Director::instance().hasEnded()) reply.key("ended").flag(true);
}

void Interpreter::wait(const Arguments& arguments, Reply& reply) {
    if (isDuration(arguments.numbers[0], reply)) game_.wait(arguments.numbers[0]);
}

void Interpreter::down(const Arguments& arguments, Reply& /*reply*/) { game_.down(arguments.point(0)); }

void Interpreter::move(const Arguments& arguments, Reply& /*reply*/) { game_.move(arguments.point(0)); }

void Interpreter::up(const Arguments& /*arguments*/, Reply& /*reply*/) { game_.up(); }

void Interpreter::tap(const Arguments& arguments, Reply& reply) {
    // Exactly two numbers are taken as a point, so a node with such a name cannot be tapped by it.
    // One number, or three, is looked up as a name.
    if (arguments.numbers.size() == 2) return game_.tap(arguments.point(0));

    const Node* node = game_.find(arguments.text);
    // The two failures are told apart: no such node in sight, or a node that cannot be reached by
    // touch.
    if (!node) return reply.fail("no visible node is named " + arguments.text);
    if (!game_.tap(node)) reply.fail(arguments.text + " is off the screen");
}

void Interpreter::drag(const Arguments& arguments, Reply& reply) {
    // The row guarantees five numbers: two points, starting at 0 and 2, and the duration last.
    const double seconds = arguments.numbers.back();
    if (isDuration(seconds, reply)) game_.drag(arguments.point(0), arguments.point(2), seconds);
}

void Interpreter::back(const Arguments& /*arguments*/, Reply& /*reply*/) { game_.back(); }

void Interpreter::type(const Arguments& arguments, Reply& /*reply*/) { game_.type(withKeys(arguments.text)); }

void Interpreter::background(const Arguments& /*arguments*/, Reply& /*reply*/) { game_.background(); }

void Interpreter::foreground(const Arguments& /*arguments*/, Reply& /*reply*/) { game_.foreground(); }

void Interpreter::goTo(const Arguments& arguments, Reply& reply) {
    const int number = static_cast<int>(arguments.numbers[0]);
    // The cast cuts off fractions, so 2.5 becomes 2, differs from what was typed and is refused
    // before any scene change. The limit in numbersIn() keeps the cast within an int.
    if (number != arguments.numbers[0] || !goToGameScene(number)) reply.fail("cannot go to scene " + arguments.text);
}

void Interpreter::nodes(const Arguments& /*arguments*/, Reply& reply) {
    reply.key("scene").integer(currentGameScene());
    reply.key("loading").flag(isGameLoading());
    reply.key("nodes").array([&] {
        for (const NodeInfo& node : game_.nodes()) reply.object([&] { describe(node, reply); });
    });
}

void Interpreter::get(const Arguments& arguments, Reply& reply) {
    // std::get_if() gives null for a null pointer as well as for another type, so an unknown key
    // falls through both tests and is answered with null.
    const Store::Entry* entry = Store::instance().find(arguments.text);
    reply.key("value");
    if (const auto* number = std::get_if<long long>(entry)) return reply.integer(*number);
    if (const auto* text = std::get_if<std::string>(entry)) return reply.text(*text);
    reply.null();
}

void Interpreter::events(const Arguments& /*arguments*/, Reply& reply) {
    // Taken once into a local, so all the lists below come from the same moment. Each bridge call
    // is written as a pair of its number and its text.
    const Events events = game_.takeEvents();
    reply.key("sounds").texts(events.sounds);
    reply.key("bridge").array([&] {
        for (const RecordingServices::Call& call : events.bridge) {
            reply.array([&] {
                reply.integer(call.first);
                reply.text(call.second);
            });
        }
    });
    reply.key("log").texts(events.log);
    reply.key("missing").texts(events.missing);
    reply.key("dialogs").texts(events.dialogs);
}

// The whole rest of the line is the file name, so it may contain blanks.
void Interpreter::shot(const Arguments& arguments, Reply& reply) {
    if (!game_.shot(arguments.text)) reply.fail("cannot write " + arguments.text);
}

void Interpreter::monkey(const Arguments& arguments, Reply& reply) {
    // One monkey, seeded in the constructor, serves every such command.
    if (isDuration(arguments.numbers[0], reply)) monkey_.play(arguments.numbers[0]);
}
