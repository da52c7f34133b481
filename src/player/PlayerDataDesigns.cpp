/*
 * Stores the designed dresses as one text, which is parsed whole, changed in memory and written
 * back whole. A design's number is its place in that list, so removing one renumbers those after
 * it, and the dresses of both stored dolls are corrected in the same step.
 */
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "player/PlayerData.h"
#include "player/Stored.h"

using namespace stored;

namespace {

using Design = PlayerData::Design;

constexpr const char* kDesignEnd = "#";
constexpr int kCodesPerDesign = 3;  // Coat, dress and drape.
constexpr int kFirstDress = 0;

void writeDesigns(const std::vector<Design>& designs, bool flush) {
    std::string text;
    for (const Design& design : designs) text += GRUtils::getStringByIntVector(design, kItemEnd) + kDesignEnd;
    write(kDesigns, text, flush);
}

/// Later designs move up when one goes, and a stored doll must follow hers.
void followRemoval(const Text& doll, int removedNumber) {
    std::vector<int> dress = readInts(doll);
    // A dress too short to have the design slot is left as it is.
    if (std::ssize(dress) < ModelDressStyle::kCount) return;

    int& worn = dress[ModelDressStyle::kDesignedDress];
    const int removed = removedNumber + 1;
    // The slot counts from 1, and -1 means no design, so both no design and an earlier one end
    // here. When number 2 goes, `removed` is 3: a worn 2 stays, 3 becomes -1, and 5 becomes 4.
    if (worn < removed) return;
    // This must come before the next line, which changes `worn` itself.
    if (worn == removed) dress[ModelDressStyle::kDress] = kFirstDress;
    worn = worn == removed ? PlayerData::kNone : worn - 1;
    writeInts(doll, dress, false);
}

// The number must exist. The dolls are written without a commit, so the caller has to follow with
// `writeDesigns`, or they would no longer match the stored list.
void drop(std::vector<Design>& designs, int number) {
    designs.erase(designs.begin() + number);
    followRemoval(kCustomerDress, number);
    followRemoval(kMatchDress, number);
}

}  // namespace

std::string PlayerData::getDIYDressString() const { return read(kDesigns); }

std::vector<std::string> PlayerData::getDIYEveryDressStringVector() const {
    std::vector<std::string> items;
    DQUtils::split(getDIYDressString(), kDesignEnd, items);
    return items;
}

int PlayerData::getSavedDIYDressCount() const { return static_cast<int>(getAllDIYDressIntVector().size()); }

std::vector<Design> PlayerData::getAllDIYDressIntVector() const {
    std::vector<Design> designs;
    for (const std::string& item : getDIYEveryDressStringVector())
        if (!item.empty()) designs.push_back(intsOf(item, kDesigns.key, kCodesPerDesign));
    return designs;
}

Design PlayerData::getDIYDressIntVectorByDIYNo(int number) const {
    const std::vector<Design> designs = getAllDIYDressIntVector();
    return number >= 0 && number < std::ssize(designs) ? designs[number] : Design{};
}

void PlayerData::setDIYDressString(const Design& design, bool flush) {
    std::vector<Design> designs = getAllDIYDressIntVector();
    // With eight designs stored, number 0 goes and the new one becomes number 7.
    if (std::ssize(designs) >= kMaxDesigns) drop(designs, 0);
    designs.push_back(design);
    writeDesigns(designs, flush);
}

void PlayerData::removeDIYDressByNo(int number) {
    std::vector<Design> designs = getAllDIYDressIntVector();
    if (number < 0 || number >= std::ssize(designs)) return;
    drop(designs, number);
    writeDesigns(designs, true);
}
