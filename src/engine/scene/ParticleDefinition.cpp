/*
 * Reads a particle file into a ParticleDefinition and refuses one that is damaged, lacks its
 * picture or would cost too much to show. load reads the text, parses it, loads the picture and
 * fills in defaults for absent keys through the small helpers; then pastBounds asks mostAlive and
 * screensCovered for the worst case. A refusal yields null and goes through nameUnusable, whose
 * set of earlier failures lasts for the whole run.
 */
#include "engine/scene/ParticleDefinition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Range = ParticleDefinition::Range;

/// What a count in a file is read as at most.
constexpr int kLargestCount = 10000;
constexpr float kDefaultLimit = 500;

float numberOr(const Value& value, float otherwise) { return value.isNull() ? otherwise : value.asFloat(); }

float shareOf(const Value& value) { return std::clamp(value.asFloat(), 0.0f, 1.0f); }

// Limited before the cast, since a float too large for int must not be converted. NaN and negative
// numbers fail the test and count as 0; 2.7 becomes 2.
int countOf(float number) { return number > 0 ? static_cast<int>(std::min<float>(number, kLargestCount)) : 0; }

/// A list of two numbers, or one number that stands for both.
Range pairOr(const Value& value, Range otherwise = {}) {
    if (value.isNull()) return otherwise;
    const ValueList& list = value.asList();
    if (list.empty()) return {value.asFloat(), value.asFloat()};
    // A longer list gives its first and last numbers; a list of one gives the same number twice.
    return {list.front().asFloat(), list.back().asFloat()};
}

/// "#rrggbb" or "#rrggbbaa"; white for anything else.
Color4 colorOf(std::string text) {
    if (text.size() == sizeof "#rrggbb" - 1) text += "ff";
    uint32_t rgba = ~0U;
    // from_chars leaves rgba untouched when it finds no digits, so white remains. "#ff8000" was
    // extended to "#ff8000ff" and gives 255, 128, 0, 255.
    if (text.size() == sizeof "#rrggbbaa" - 1) std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16);

    const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

std::vector<Color4> colorsOf(const Value& value) {
    std::vector<Color4> colors;
    for (const Value& entry : value.asList()) colors.push_back(colorOf(entry.asString()));
    if (colors.empty()) colors.push_back(withAlpha(kWhite));
    return colors;
}

/// Logs and reports a file that cannot be used, once for each way it fails: a file is read again each time it is
/// played, as often as at every touch.
void nameUnusable(const std::string& file, const std::string& line) {
    static auto* named = new std::unordered_set<std::string>;
    const std::string fullPath = Files::instance().fullPath(file);
    // The line is part of the key, so a file that fails in a new way is named again; insert
    // answers false for a known pair.
    if (!named->insert((fullPath.empty() ? file : fullPath) + '\n' + line).second) return;
    log("%s", line.c_str());
    reportMissing(file);
}

/// Why the particles would be too many or cover too much; "" when they are within bounds.
std::string pastBounds(const ParticleDefinition& definition) {
    const float alive = definition.mostAlive(), most = ParticleDefinition::kMostParticles;
    if (alive > most) return format("up to %.0f particles live at once, more than %.0f", alive, most);
    const float screens = definition.screensCovered(), mostScreens = ParticleDefinition::kMostScreensCovered;
    if (screens > mostScreens)
        return format("its particles cover up to %.0f screens at once, more than %.0f", screens, mostScreens);
    return "";
}

}  // namespace

float ParticleDefinition::Range::pick() const { return Random::shared().between(low, high); }

float ParticleDefinition::mostAlive() const {
    // The range may be written either way round, and a negative life counts as 0.
    const float longest = std::max({0.0f, life.low, life.high});
    const float emitting = duration < 0 ? longest : std::min(longest, duration);
    // At rate 20, burst 10 and life 1 to 3, endless emission gives 10 + 60 = 70; a duration of 2
    // gives 50, and a limit of 40 caps either.
    return std::min<float>(limit, burst + std::ceil(rate * emitting));
}

float ParticleDefinition::screensCovered() const {
    const Size picture = texture->getContentSize();
    const float width = std::max(std::abs(size.low), std::abs(size.high)) * std::max(1.0f, std::abs(endScale));
    const Size screen = Director::instance().getWindowSize();
    // Height follows from the picture's proportions: 50 particles 200 wide with a 64 by 32 picture
    // cover 50 * 200 * 200 / 2 = 1000000, two screens of 1000 by 500. Needs a texture, which load
    // has checked.
    return mostAlive() * width * width * picture.height / picture.width / std::max(screen.width * screen.height, 1.0f);
}

std::unique_ptr<ParticleDefinition> ParticleDefinition::load(const std::string& file) {
    ReadFailure failure;
    const std::optional<std::string> text = Files::instance().read(file, Files::kMostPropertyListBytes, &failure);
    if (failure.isDamage()) {
        nameUnusable(file, format("The particle file \"%s\" is damaged: %s", file.c_str(), failure.why.c_str()));
        return nullptr;
    }
    // Text that is absent or cannot be parsed becomes an empty map, which has no picture name and
    // so is refused below.
    const Value list = PropertyList::parse(text.value_or("")).value_or(ValueMap());
    const std::string picture = list["texture"].asString();
    // The picture is named relative to the particle file's folder.
    Texture* texture = picture.empty() ? nullptr : TextureCache::instance().addImage(Files::folderOf(file) + picture);
    if (!texture) {
        nameUnusable(file, format("The particle file \"%s\" or its picture is missing or damaged", file.c_str()));
        return nullptr;
    }

    const Range area = pairOr(list["area"]), gravity = pairOr(list["gravity"]);
    const float pictureWidth = texture->getContentSize().width;
    auto definition = std::make_unique<ParticleDefinition>(ParticleDefinition{
        .texture = texture,
        .duration = numberOr(list["duration"], -1),
        .burst = countOf(list["burst"].asFloat()),
        .rate = std::max(0.0f, list["rate"].asFloat()),
        .limit = countOf(numberOr(list["limit"], kDefaultLimit)),
        .area = {area.low, area.high},
        .radius = pairOr(list["radius"]),
        .life = pairOr(list["life"], {1, 1}),
        .direction = pairOr(list["direction"], {0, 360}),
        .speed = pairOr(list["speed"]),
        .gravity = {gravity.low, gravity.high},
        .drag = std::max(0.0f, list["drag"].asFloat()),
        .size = pairOr(list["size"], {pictureWidth, pictureWidth}),
        .endScale = numberOr(list["endScale"], 1),
        .rotation = pairOr(list["rotation"]),
        .spin = pairOr(list["spin"]),
        .colors = colorsOf(list["colors"]),
        .fadeIn = shareOf(list["fadeIn"]),
        .fadeOut = shareOf(list["fadeOut"]),
        .glow = shareOf(list["glow"]),
    });
    // Comes last because the bounds depend on the finished limit, life, size and texture.
    if (const std::string why = pastBounds(*definition); !why.empty()) {
        nameUnusable(file, format("The particle file \"%s\" is damaged: %s", file.c_str(), why.c_str()));
        return nullptr;
    }
    return definition;
}

}  // namespace engine
