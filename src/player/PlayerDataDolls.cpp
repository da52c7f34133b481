/*
 * Gives the customer and the competition doll their looks from the `InitModelState` table and
 * stores what they wear. Each look is split in two: the dress vector, and the defaults with her
 * own hair, dress and shoes. The customer is drawn once, when her dress is first asked for, and
 * then read from the store until she is removed.
 */
#include <algorithm>

#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "player/PlayerData.h"
#include "player/Stored.h"

using namespace engine;
using namespace stored;

namespace {

using Looks = ConfigDataTemplateXml<InitModelState>;

constexpr int kNone = PlayerData::kNone;
constexpr const char* kCustomerPrefix = "customer";
constexpr const char* kMatchLook = "matchModelDefault";

// The draw builds its key from a number between 1 and this count, so the customer rows must be
// numbered from 1 without gaps.
int countCustomers() {
    InitModelState::InitData();
    const auto isCustomer = [](const auto& row) { return DQUtils::startWith(row.first, kCustomerPrefix); };
    return static_cast<int>(std::ranges::count_if(Looks::mapdata, isCustomer));
}

const InitModelState* findLook(const std::string& key) {
    const InitModelState* look = Looks::get(key);
    if (!look) Looks::reportMissing(key);
    return look;
}

std::vector<int> wearingNothing() { return std::vector<int>(ModelDressStyle::kCount, kNone); }

/// Her own hair, dress and shoes are not in it: they are her defaults.
std::vector<int> dressOf(const InitModelState& look, int skin, int eye) {
    // The order is that of `ModelDressStyle`, and all thirteen slots must be there. The fixed
    // `kNone` entries are slots 1, 6 and 9: hair, dress and shoes.
    return {skin,       kNone,     eye,   look.lip,   look.earrings,    look.necklace, kNone,
            look.tiara, look.veil, kNone, look.glove, look.handFlowers, look.DIYDress};
}

// The order is that of `ModelDefault`.
std::vector<int> defaultsOf(const InitModelState& look) { return {look.hair, look.dress, look.shoe}; }

}  // namespace

std::string PlayerData::getPlayerModelDressString() {
    if (getCustomerModelNoInt() != kNone) return read(kCustomerDress);

    const int customer = 1 + DQUtils::randomInt(countCustomers());
    const InitModelState* look = findLook(DQUtils::stringAddInt(kCustomerPrefix, customer, 3));
    // Nothing is stored in this case, so there is still no customer and the next call draws again.
    if (!look) return GRUtils::getStringByIntVector(wearingNothing(), kItemEnd);

    log("GR : random customer No : %i", customer);
    setModelDefaultThreeThing(defaultsOf(*look));
    // The row's eye is one more than the slot holds: 3 is stored as 2.
    setPlayerModelDressVectorInt(dressOf(*look, look->skin, look->eye - 1), true);
    setCustomerModelNoInt(customer, true);  // Last, so that no commit holds a customer without her dress.
    return read(kCustomerDress);
}

void PlayerData::setPlayerModelDressString(const std::string& text, bool flush) { write(kCustomerDress, text, flush); }

std::vector<int> PlayerData::getPlayerModelDressVectorInt() {
    if (getCustomerModelNoInt() != kNone) return readInts(kCustomerDress, ModelDressStyle::kCount);
    // The text is parsed as it was answered and not read back, because the bare look given for a
    // missing row is never stored.
    return intsOf(getPlayerModelDressString(), kCustomerDress.key, ModelDressStyle::kCount);
}

void PlayerData::setPlayerModelDressVectorInt(const std::vector<int>& dress, bool flush) {
    writeInts(kCustomerDress, dress, flush);
}

std::vector<int> PlayerData::getModelDefaultThreeThing() const {
    return readInts(kCustomerDefaults, ModelDefault::kCount);
}

void PlayerData::setModelDefaultThreeThing(const std::vector<int>& defaults) { writeInts(kCustomerDefaults, defaults); }

std::vector<int> PlayerData::getMatchModelDressVectorInt() {
    if (getMatchSelectModelNoInt() == kNone) {
        const InitModelState* look = findLook(kMatchLook);
        // A missing row leaves the stored dress and defaults as they were.
        if (!look) return wearingNothing();
        setMatchModelDefaultThreeThing(defaultsOf(*look));
        // No body is chosen in this branch, so the skin goes in as `kNone`.
        setMatchModelDressVectorInt(dressOf(*look, kNone, look->eye), true);
    }
    return readInts(kMatchDress, ModelDressStyle::kCount);
}

void PlayerData::setMatchModelDressVectorInt(const std::vector<int>& dress, bool flush) {
    writeInts(kMatchDress, dress, flush);
}

std::vector<int> PlayerData::getMatchModelDefaultThreeThing() const {
    return readInts(kMatchDefaults, ModelDefault::kCount);
}

void PlayerData::setMatchModelDefaultThreeThing(const std::vector<int>& defaults) {
    writeInts(kMatchDefaults, defaults);
}
