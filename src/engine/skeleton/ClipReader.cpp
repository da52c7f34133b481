/*
 * Reads one animation from JSON into a clip, resolving the names of bones, slots, meshes and
 * events against a finished rig. Nearly everything passes through `add`, which walks the keys of
 * one property and leaves each value to a small callback. Problems are recorded in the shared
 * field reader and reading mostly carries on, so the clip is only meaningful if that reader has
 * not failed. Slots are read before deforms, which puts attachment channels ahead of the deform
 * channels that depend on them.
 */
#include "engine/skeleton/ClipReader.h"

#include <algorithm>

namespace engine::skeleton {
namespace {

// Serves a single `read`, which moves the clip out at its end.
class ClipReader {
public:
    ClipReader(const Rig& rig, float scale, FieldReader& fields) : rig_(rig), scale_(scale), fields_(fields) {}

    Clip read(const Json& animation) {
        clip_.name = animation.name();
        for (const Json& bone : fields_.object(animation["bones"])) readBone(bone);
        for (const Json& slot : fields_.object(animation["slots"])) readSlot(slot);
        // When both names are present, "ffd" is read and "deform" is ignored.
        for (const Json& skin : fields_.object(animation[animation.has("ffd") ? "ffd" : "deform"])) {
            for (const Json& slot : fields_.object(skin)) {
                for (const Json& mesh : fields_.object(slot)) readDeform(skin.name(), slot.name(), mesh);
            }
        }
        add(DrawOrderChannel{}, 0, animation["drawOrder"], [&](const Json& key) { return drawOrder(key); });
        add(EventChannel{}, 0, animation["events"], [&](const Json& key) { return event(key); });
        return std::move(clip_);
    }

private:
    // Checks the order of the keys because `spanAt` searches them by halves. Equal times are
    // allowed; a negative first time fails, since the comparison starts from 0. The clip grows to
    // the latest key of all its channels, and a channel without keys is dropped.
    template <class Kind, class ReadValue>
    void add(Kind channel, int target, const Json& keys, ReadValue readValue) {
        channel.target = target;
        float lastTime = 0;
        for (const Json& key : fields_.array(keys)) {
            // Charged before the key is built, so a file past the budget stops costing memory
            // here.
            if (!fields_.build(Built::Keys, 1)) break;
            const float time = fields_.number(fields_.object(key)["time"]);
            if (time < lastTime) fields_.fail("keys out of order in", clip_.name);
            channel.keys.push_back({time, readValue(key), curve(key["curve"])});
            lastTime = time;
        }
        clip_.duration = std::max(clip_.duration, lastTime);
        if (!channel.keys.empty()) clip_.channels.emplace_back(std::move(channel));
    }

    KeyCurve curve(const Json& value) {
        if (value.isNull() || value.asString() == "linear") return {};
        if (value.asString() == "stepped") return {KeyCurve::Kind::Stepped, {}, {}};

        const std::vector<float> handles = fields_.numbers(value);
        if (handles.size() == 4) return {KeyCurve::Kind::Bezier, {handles[0], handles[1]}, {handles[2], handles[3]}};
        fields_.fail("bad curve in", clip_.name);
        return {};
    }

    // The fallback is the value that changes nothing, 0 for a shift and 1 for a factor, so a key
    // may name a single axis.
    Vec2 pair(const Json& key, float fallback) {
        return {fields_.number(key["x"], fallback), fields_.number(key["y"], fallback)};
    }

    void readBone(const Json& channels) {
        const int bone = fields_.boneIndex(rig_, channels.name());
        fields_.object(channels);
        add(RotateChannel{}, bone, channels["rotate"], [&](const Json& key) { return fields_.number(key["angle"]); });
        // Only lengths take the reader's scale; angles and scale factors do not depend on it.
        add(TranslateChannel{}, bone, channels["translate"], [&](const Json& key) { return pair(key, 0) * scale_; });
        add(ScaleChannel{}, bone, channels["scale"], [&](const Json& key) { return pair(key, 1); });
    }

    void readSlot(const Json& channels) {
        const int slot = fields_.slotIndex(rig_, channels.name());
        fields_.object(channels);
        add(ColorChannel{}, slot, channels["color"], [&](const Json& key) { return fields_.color(key["color"]); });
        add(AttachmentChannel{}, slot, channels["attachment"],
            [&](const Json& key) { return fields_.text(key["name"]); });
    }

    void readDeform(const std::string& skinName, const std::string& slotName, const Json& keys) {
        const int slot = fields_.slotIndex(rig_, slotName);
        const Skin* skin = fields_.findSkin(rig_, skinName);
        DeformChannel channel;
        channel.mesh = skin ? skin->find(slot, keys.name()) : nullptr;
        if (!channel.mesh) return fields_.fail("unknown mesh", keys.name());
        // `add` takes its own copy of the channel, so the callback can go on reading
        // `channel.mesh` while that copy is filled and moved away.
        add(channel, slot, keys, [&](const Json& key) { return shifts(key, *channel.mesh); });
    }

    // A key lists only one run of changed numbers; the pins outside it keep a zero shift. The
    // whole mesh is charged to the budget, however short the run, because the result has room for
    // every pin.
    std::vector<Vec2> shifts(const Json& key, const Attachment& mesh) {
        if (!fields_.build(Built::DeformedVertices, mesh.pins.size())) return {};
        std::vector<Vec2> result(mesh.pins.size());
        // Counts single numbers, not pins: offset 5 means pin 2, and its y because 5 is odd.
        int index = static_cast<int>(fields_.number(key["offset"]));
        for (const float shift : fields_.numbers(key["vertices"])) {
            if (index < 0 || index / 2 >= std::ssize(result)) {
                fields_.fail("deform key reaches beyond", mesh.name);
                break;
            }
            Vec2& pin = result[static_cast<size_t>(index / 2)];
            (index++ % 2 == 0 ? pin.x : pin.y) = shift * scale_;
        }
        return result;
    }

    /// The slots that the key moves take their places first; the others fill the gaps in their own order.
    std::vector<int> drawOrder(const Json& key) {
        // With four slots and slot 0 moved by 2, place 2 goes to slot 0 and the rest fill up
        // around it: 1, 2, 0, 3.
        const size_t slots = rig_.slots.size();
        if (!fields_.build(Built::OrderedSlots, slots)) return {};
        std::vector<int> order(slots, kNoIndex);
        std::vector<bool> placed(slots);
        for (const Json& move : fields_.array(key["offsets"])) {
            const int slot = fields_.slotIndex(rig_, fields_.text(move["slot"]));
            // A place before the first slot turns into a huge unsigned number, so the one
            // comparison with `slots` catches both ends.
            const auto place = static_cast<size_t>(slot + static_cast<int>(fields_.number(move["offset"])));
            // The order of the tests matters: the later ones use `slot` and `place` as indices and
            // need the first two to have passed. A refused move leaves its slot unplaced, to fill
            // a gap below.
            if (slot == kNoIndex || place >= slots || order[place] != kNoIndex || placed[static_cast<size_t>(slot)]) {
                fields_.fail("bad draw order in", clip_.name);
            } else {
                order[place] = slot;
                placed[static_cast<size_t>(slot)] = true;
            }
        }
        // The gaps are filled from the back slot to the front, so each is looked for once.
        auto gap = order.begin();
        for (size_t slot = 0; slot < slots; ++slot) {
            if (placed[slot]) continue;
            // Every accepted move fills one place with one slot, so there are as many gaps as
            // slots left over and the search always finds one.
            gap = std::find(gap, order.end(), kNoIndex);
            *gap = static_cast<int>(slot);
        }
        return order;
    }

    Event event(const Json& key) {
        const std::string& name = fields_.text(key["name"]);
        const Event* defaults = fields_.findEvent(rig_, name);
        // Each key copies the default text, so a long text shared by many keys counts once for
        // every key.
        if (defaults && fields_.build(Built::EventText, defaults->stringValue.size())) {
            return fields_.event(key, *defaults);
        }
        // The budget has already recorded this failure; calling the event unknown would be wrong.
        if (defaults) return {};
        fields_.fail("unknown event", name);
        return {};
    }

    const Rig& rig_;
    float scale_;
    FieldReader& fields_;
    Clip clip_;
};

}  // namespace

Clip readClip(const Json& animation, const Rig& rig, float scale, FieldReader& fields) {
    return ClipReader(rig, scale, fields).read(fields.object(animation));
}

}  // namespace engine::skeleton
