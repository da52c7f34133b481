// Loads that find no memory for a file within its kind's budget: the file is named as damaged, nothing is answered,
// and the process goes on instead of aborting.

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/GRRapidjsonUtils.h"
#include "app/config/XmlTable.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/io/TileMapFile.h"
#include "engine/model/ModelData.h"
#include "engine/render/BitmapFont.h"
#include "engine/skeleton/Atlas.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonData.h"
#include "support/TemporaryFolder.h"

using namespace engine;

namespace {

/// Room for the first steps of a parse, but a third or less of what it needs.
constexpr std::size_t kParseHeadroom = std::size_t{16} << 20;
/// Less than the buffer that the file's bytes need.
constexpr std::size_t kReadHeadroom = std::size_t{1} << 20;
/// Nearly as long as a layout may be.
constexpr std::size_t kLongText = std::size_t{15} << 17;
/// Room for the bytes of a file of kLongText, but not for them and the parser's copy of its text.
constexpr std::size_t kTextHeadroom = std::size_t{3} << 20;
/// Room to parse a skeleton of a few hundred kilobytes, but not for the twelve megabytes of keys that it builds.
constexpr std::size_t kBuildHeadroom = std::size_t{4} << 20;
/// As many slots, vertices and keys as a skeleton may build with them.
constexpr int kMany = 1024;
/// Room for the bytes of a bitmap font as long as one may be, but not for the copies of its lines and its glyphs.
constexpr std::size_t kGlyphsHeadroom = std::size_t{8} << 20;
/// Nearly as many glyphs as a bitmap font within its budget can have.
constexpr int kManyGlyphs = 150'000;

/// A million small values: a layout within its budget that takes a hundred megabytes to parse.
std::string manyValuesLayout() {
    std::string text = "[0";
    for (int value = 1; value < 1'000'000; ++value) text += ",0";
    return text + "]";
}

/// One text as long as a layout may be, which the parser gathers before it hands it on.
std::string longTextLayout() { return "[\"" + std::string(kLongText, 'x') + "\"]"; }

/// A label's style among a million small values, within a layout's budget.
std::string manyValuesStyles() {
    std::string text = R"({"Content": {"Content": {"ObjectData": {"Children": [{"Name": "plain"})";
    for (int value = 0; value < 1'000'000; ++value) text += ",0";
    return text + "]}}}}";
}

std::string manyValuesList() {
    std::string text = "<plist><dict><key>values</key><array>";
    for (int value = 0; value < 140'000; ++value) text += "<true/>";
    return text + "</array></dict></plist>";
}

/// A map whose one layer is as many tile elements as a map's budget holds, which the parser makes a node each.
std::string manyTilesMap() {
    constexpr int kSide = 500;
    std::string text =
        format(R"(<map orientation="orthogonal" width="%i" height="%i" tilewidth="8" tileheight="8">)", kSide, kSide);
    text += "<layer><data>";
    for (int tile = 0; tile < kSide * kSide; ++tile) text += R"(<tile gid="1"/>)";
    return text + "</data></layer></map>";
}

std::string manyRowsTable() {
    std::string text = "<XML_TABLE>\n";
    for (int row = 0; row < 120'000; ++row) text += "<r key=\"row" + std::to_string(row) + "\" count=\"1\"/>\n";
    return text + "</XML_TABLE>\n";
}

/// A skeleton within all its budgets that builds the most keys it may: every vertex and every slot keyed kMany times.
std::string manyKeysSkeleton() {
    const auto list = [](const char* each, int count) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + format(each, i);
        return text + "]";
    };
    const std::string zeros = list("0", 2 * kMany);
    return R"({"bones": [{"name": "root"}], "slots": )" + list(R"({"name": "s%i", "bone": "root"})", kMany) +
           R"(, "skins": {"default": {"s0": {"m": {"type": "mesh", "path": "page", "uvs": )" + zeros +
           R"(, "vertices": )" + zeros + R"(, "triangles": [0, 0, 0]}}}}, "animations": {"a": {)" +
           R"("deform": {"default": {"s0": {"m": )" + list(R"({"time": %i})", kMany) + "}}}, " + R"("drawOrder": )" +
           list(R"({"time": %i})", kMany) + "}}}";
}

/// A page of 1.5 million regions, within an atlas's budget.
std::string manyRegionsAtlas() {
    std::string text = "page.png\n";
    for (int region = 0; region < 1'500'000; ++region) text += "r\n";
    return text;
}

Ref<Texture> noTexture(const std::string& /*path*/) { return nullptr; }
/// A bitmap font within its budget whose glyphs take more room than its bytes.
std::string manyGlyphsFont() {
    std::string text = "line-height 20\n";
    for (int glyph = 1; glyph <= kManyGlyphs; ++glyph) text += "glyph " + std::to_string(glyph) + " 0 0 1 1 0 0 1\n";
    return text;
}

/// Whether a bitmap font is read with no line that names it. Without its picture, which needs a screen to be shown
/// on, it answers nothing, room or none.
bool isReadUnnamed(const std::string& path) {
    bool named = false;
    setLogSink([&](const std::string&, const std::string& line) { named = named || line.find(path) != line.npos; });
    return !BitmapFont::open(path) && !named;
}

struct Starved {
    const char* name;
    const char* file;
    std::string (*contents)();  ///< Null for a sparse file of `sparseBytes`, which holds only zeros.
    std::uintmax_t sparseBytes;
    std::size_t headroom;  ///< How far the address space may grow while it loads.
    bool (*answers)(const std::string& path);
    const char* said;  ///< In the line that names the file.
    /// What shows that the file loads with memory enough, when it is not `answers`.
    bool (*answersWithRoom)(const std::string& path) = nullptr;
};

void PrintTo(const Starved& starved, std::ostream* out) { *out << starved.name; }

const Starved kStarved[] = {
    {"LayoutParse", "big.json", manyValuesLayout, 0, kParseHeadroom,
     [](const std::string& path) { return DQLayerJson::readJsonFromFile(path) != nullptr; },
     "cannot be used: there is not memory enough to read it"},
    {"LayoutText", "text.json", longTextLayout, 0, kTextHeadroom,
     [](const std::string& path) { return DQLayerJson::readJsonFromFile(path) != nullptr; },
     "cannot be used: there is not memory enough to read it"},
    {"LabelStyleParse", "styles.json", manyValuesStyles, 0, kParseHeadroom,
     [](const std::string& path) { return GRRapidjsonUtils::createLabelByJson(path, "plain") != nullptr; },
     "cannot be used: there is not memory enough to read it"},
    {"PropertyListParse", "big.plist", manyValuesList, 0, kParseHeadroom,
     [](const std::string& path) { return !PropertyList::load(path).empty(); }, ": it is damaged"},
    {"TableParse", "big.xml", manyRowsTable, 0, kParseHeadroom,
     [](const std::string& path) {
         XmlTable table;
         table.parse(path);
         return !table.queryAttributes().empty();
     },
     "is damaged: there is not memory enough to read it"},
    {"TileMapParse", "big.tmx", manyTilesMap, 0, kParseHeadroom,
     [](const std::string& path) {
         std::string problem;
         const bool loaded = TileMapFile::load(path, problem).has_value();
         // As the map's node names it.
         if (!loaded) log("cannot use tile map %s: %s", path.c_str(), problem.c_str());
         return loaded;
     },
     ReadFailure::kNoMemoryToParse},
    {"SkeletonBuild", "keys.json", manyKeysSkeleton, 0, kBuildHeadroom,
     [](const std::string& path) {
         const auto atlas = skeleton::Atlas::fromText("page.png\npage\n", "", noTexture);
         return DQSkeletonData::load(path, *atlas, 1) != nullptr;
     },
     "there is not memory enough to read it"},
    {"AtlasParse", "regions.atlas", manyRegionsAtlas, 0, kParseHeadroom,
     [](const std::string& path) { return skeleton::Atlas::fromFile(path, noTexture) != nullptr; },
     "is damaged: there is not memory enough to read it"},
    {"BitmapFontParse", "glyphs.fnt", manyGlyphsFont, 0, kGlyphsHeadroom,
     [](const std::string& path) { return BitmapFont::open(path) != nullptr; },
     "is damaged: there is not memory enough to read it", isReadUnnamed},
    {"ModelBytes", "zeros.glb", nullptr, std::uintmax_t{24} << 20, kReadHeadroom,
     [](const std::string& path) { return ModelData::load(path).has_value(); },
     "is damaged: there is not memory enough for its 25165824 bytes"},
};

std::size_t addressSpace() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Runs `check` in a child process, so that what it allocates is no room for the next; answers its wait status.
int inChild(const std::function<bool()>& check) {
    if (const pid_t child = fork(); child != 0) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }
    // An exception that escapes the load ends the child as it would end the game.
    const bool passed = [&]() noexcept { return check(); }();
    _exit(passed ? 0 : 1);
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exited with " + std::to_string(WEXITSTATUS(status));
}

/// The heap's room that earlier work freed but the process keeps, taken up so that a load cannot use it without the
/// address space growing. A test before this one in the same process leaves megabytes of it.
class TakenRoom {
public:
    static constexpr std::size_t kBlockBytes = 4096;

    TakenRoom() {
        blocks_.reserve(mallinfo2().fordblks / kBlockBytes + 1);
        // Until the heap has to grow for a block, which the room then no longer gives it. Measured after the list of
        // blocks is made, whose own growth of the heap would otherwise end the filling before it began.
        const std::size_t heap = mallinfo2().arena;
        while (blocks_.size() < blocks_.capacity() && mallinfo2().arena == heap) {
            void* block = std::malloc(kBlockBytes);
            if (!block) break;
            blocks_.push_back(block);
        }
    }
    ~TakenRoom() {
        for (void* block : blocks_) std::free(block);
    }
    TakenRoom(const TakenRoom&) = delete;
    TakenRoom& operator=(const TakenRoom&) = delete;

private:
    std::vector<void*> blocks_;
};

/// Whether the load, given the case's headroom over the address space in use and no more, answered nothing and a
/// line named the file.
bool loadsStarved(const Starved& starved, const std::string& path) {
    std::vector<std::string> lines;
    lines.reserve(16);
    setLogSink([&lines](const std::string&, const std::string& line) { lines.push_back(line); });
    // Room that is free but kept would go to the load past the limit: what can be is given back, the rest taken up.
    malloc_trim(0);
    const TakenRoom taken;
    const rlimit limit{addressSpace() + starved.headroom, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return false;

    const bool answered = starved.answers(path);
    const bool named = std::ranges::any_of(lines, [&](const std::string& line) {
        return line.find(path) != std::string::npos && line.find(starved.said) != std::string::npos;
    });
    if (answered || !named) {
        std::fprintf(stderr, "answered: %i\n", answered);
        for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
    }
    return !answered && named;
}

class DamagedWithoutMemory : public testing::TestWithParam<Starved> {
protected:
    TemporaryFolder scratch;
};

TEST_P(DamagedWithoutMemory, ALoadThatFindsNoRoomNamesTheFileAndAnswersNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    const Starved& starved = GetParam();
    std::string path;
    if (starved.contents) {
        path = scratch.write(starved.file, starved.contents());
    } else {
        path = scratch.path(starved.file);
        std::ofstream{path};
        std::filesystem::resize_file(path, starved.sparseBytes);
    }

    const int starvedStatus = inChild([&] { return loadsStarved(starved, path); });
    EXPECT_TRUE(WIFEXITED(starvedStatus) && WEXITSTATUS(starvedStatus) == 0) << describe(starvedStatus);
    // With memory enough, the same file loads.
    if (starved.contents) {
        const auto answers = starved.answersWithRoom ? starved.answersWithRoom : starved.answers;
        const int status = inChild([&] { return answers(path); });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "with room, it " << describe(status);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedWithoutMemory, testing::ValuesIn(kStarved),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
