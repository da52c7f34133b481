/*
 * Builds a rig from the JSON of a skeleton file, or returns the error text in its place. readRig
 * parses the text and gives the document to a RigReader, which goes through bones, slots, skins,
 * linked meshes, events and clips in that order, since later steps look names up in what earlier
 * ones built. Most faults are only noted in the shared FieldReader while reading goes on, and the
 * rig is dropped at the end if there was one. Passing a budget also ends the loop that met it.
 */
#include "engine/skeleton/RigReader.h"

#include <limits>
#include <new>
#include <optional>

#include "engine/io/Files.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/ClipReader.h"

namespace engine::skeleton {
namespace {

// Triangle corners are stored as 16-bit indices. With at most 65535 vertices the highest index is
// 65534, which fits.
constexpr int kMostMeshVertices = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kCornersPerTriangle = 3;
constexpr size_t kNumbersPerPin = 4;  // Bone, x, y, weight.

// Serves one document: a successful read moves the rig out, leaving nothing to read into.
class RigReader {
public:
    RigReader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    RigResult read(const Json& document) {
        for (const Json& bone : fields_.array(document["bones"])) {
            // Counted before the bone is read, so a list past its budget costs no more memory than
            // the budget allows.
            if (!fields_.build(Built::Bones, 1)) break;
            readBone(fields_.object(bone));
        }
        if (rig_->bones.empty()) fields_.fail("nothing under", "bones");
        for (const Json& slot : fields_.array(document["slots"])) {
            if (!fields_.build(Built::Slots, 1)) break;
            readSlot(fields_.object(slot));
        }
        for (const Json& skin : fields_.object(document["skins"])) {
            if (!readSkin(fields_.object(skin))) break;
        }
        // Waits until all skins are read, because a linked mesh may name a parent in a later skin.
        for (const Link& link : links_) {
            if (!resolve(link)) break;
        }
        for (const Json& event : fields_.object(document["events"])) {
            // An event's name is its key in the JSON object, not a field inside it, so it is set
            // after the values are read.
            rig_->events.push_back(fields_.event(fields_.object(event), {}));
            rig_->events.back().name = event.name();
        }
        for (const Json& animation : fields_.object(document["animations"])) {
            rig_->clips.push_back(readClip(animation, *rig_, scale_, fields_));
        }
        // Faults from every step above, clips included, end here: a rig is handed out only when
        // there was none.
        if (fields_.failed()) return {nullptr, fields_.error()};
        return {std::move(rig_), {}};
    }

private:
    /// A linked mesh, waiting for every skin to be read.
    struct Link {
        // Refers to the entry inside its skin's map. It stays good while more skins and
        // attachments are added, as neither a map nor a deque moves its elements when it grows at
        // the end.
        Attachment& mesh;
        int slot;
        // Belongs to the parsed document, which readRig keeps alive until read returns.
        const Json& source;
    };

    float length(const Json& value) { return fields_.number(value) * scale_; }

    Placement placement(const Json& source) {
        return {.position = {length(source["x"]), length(source["y"])},
                .rotation = fields_.number(source["rotation"]),
                .scale = {fields_.number(source["scaleX"], 1), fields_.number(source["scaleY"], 1)}};
    }

    void readBone(const Json& source) {
        const Json& parent = source["parent"];
        // The lookup runs before this bone is added, so it can find only earlier bones. That is
        // what lets Pose::updateWorld work in a single pass; a parent listed later, or the bone
        // itself, is a fault.
        rig_->bones.push_back({.name = fields_.text(source["name"]),
                               .parent = parent.isNull() ? kNoIndex : fields_.boneIndex(*rig_, fields_.text(parent)),
                               .placement = placement(source),
                               .inheritsRotation = source.getBool("inheritRotation", true),
                               .inheritsScale = source.getBool("inheritScale", true)});
    }

    void readSlot(const Json& source) {
        rig_->slots.push_back({.name = fields_.text(source["name"]),
                               .bone = fields_.boneIndex(*rig_, fields_.text(source["bone"])),
                               .color = fields_.color(source["color"]),
                               .attachment = fields_.text(source["attachment"]),
                               .blend = blend(fields_.text(source["blend"]))});
    }

    // A missing blend arrives as empty text and means normal, without a fault.
    SlotBlend blend(const std::string& name) {
        if (name == "additive") return SlotBlend::Additive;
        if (name == "multiply") return SlotBlend::Multiply;
        if (name == "screen") return SlotBlend::Screen;
        if (!name.empty() && name != "normal") fields_.fail("unknown blend", name);
        return SlotBlend::Normal;
    }

    /// False once what the skins build is past its budget.
    bool readSkin(const Json& source) {
        Skin& skin = rig_->skins.emplace_back();
        skin.name = source.name();
        for (const Json& attachments : source) {
            const int slot = fields_.slotIndex(*rig_, attachments.name());
            for (const Json& attachment : fields_.object(attachments)) {
                // The first attachment of a name in a slot is kept, and a repeated one is not read
                // over it.
                const auto [entry, isNew] = skin.attachments.try_emplace({slot, attachment.name()});
                if (isNew) readAttachment(fields_.object(attachment), slot, entry->second);
                // A linked mesh still has no pins or triangles here, so it adds nothing; resolve
                // counts its copies.
                if (!buildShape(entry->second)) return false;
            }
        }
        return true;
    }

    /// Counts the vertices and triangles of an attachment against their budgets.
    bool buildShape(const Attachment& attachment) {
        return fields_.build(Built::Vertices, attachment.pins.size()) &&
               fields_.build(Built::Triangles, attachment.triangles.size() / kCornersPerTriangle);
    }

    void readAttachment(const Json& source, int slot, Attachment& attachment) {
        const std::string& type = fields_.text(source["type"]);
        attachment.name = source.getString("name", source.name());
        if (type == "boundingbox") {
            attachment.kind = Attachment::Kind::BoundingBox;
            // Leaves before the atlas is asked, since a bounding box has no picture.
            return readPlainVertices(source, attachment);
        }

        const std::string path = source.getString("path", attachment.name);
        attachment.region = atlas_.findRegion(path);
        if (!attachment.region) return fields_.fail("the atlas has no region", path);

        if (type.empty() || type == "region") {
            const Size size{length(source["width"]), length(source["height"])};
            // This replaces the whole attachment, which is why the color is set after the branches
            // and not before them.
            attachment = Attachment::makeRegion(attachment.name, *attachment.region, placement(source), size);
        } else if (type == "mesh") {
            readPlainVertices(source, attachment);
            readSurface(source, attachment);
        } else if (type == "weightedmesh" || type == "skinnedmesh") {
            readWeightedVertices(source, attachment);
            readSurface(source, attachment);
        } else if (type == "linkedmesh" || type == "weightedlinkedmesh") {
            // Its region and color are read here like those of other kinds; the shape comes from
            // the parent in resolve.
            links_.push_back({attachment, slot, source});
        } else {
            fields_.fail("unknown attachment type", type);
        }
        attachment.color = fields_.color(source["color"]);
    }

    std::vector<Vec2> points(const Json& source) {
        const std::vector<float> numbers = fields_.numbers(source);
        if (numbers.size() % 2 != 0) fields_.fail("odd count of numbers in", source.name());
        std::vector<Vec2> result;
        // The bound leaves out a last number without a partner, so an odd list is never read past
        // its end.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) result.push_back({numbers[i], numbers[i + 1]});
        return result;
    }

    void readPlainVertices(const Json& source, Attachment& attachment) {
        for (const Vec2 point : points(source["vertices"])) {
            // Each point is a vertex of its own with one pin, numbered in the order read.
            attachment.pins.push_back({.vertex = attachment.vertexCount++, .position = point * scale_});
        }
    }

    void readWeightedVertices(const Json& source, Attachment& mesh) {
        const std::vector<float> numbers = fields_.numbers(source["vertices"]);
        // The list is a run of vertices, each a count of pins followed by four numbers for each
        // pin. In 2, 0, 5, 6, 0.5, 1, 7, 8, 0.5 the first vertex has two pins, on bones 0 and 1,
        // and i ends at 9, where the next count would stand.
        for (size_t i = 0; i < numbers.size(); ++mesh.vertexCount) {
            for (int pinsLeft = static_cast<int>(numbers[i++]); pinsLeft > 0; --pinsLeft, i += kNumbersPerPin) {
                // A count that promises more pins than there are numbers left gives kNoIndex here,
                // so it ends in the same fault as a bone that does not exist.
                const int bone = i + kNumbersPerPin <= numbers.size() ? static_cast<int>(numbers[i]) : kNoIndex;
                if (bone < 0 || bone >= std::ssize(rig_->bones)) return fields_.fail("bad weights in", mesh.name);
                mesh.pins.push_back(
                    {mesh.vertexCount, bone, Vec2{numbers[i + 1], numbers[i + 2]} * scale_, numbers[i + 3]});
            }
        }
    }

    /// Lays the picture and the triangles over the vertices already read.
    void readSurface(const Json& source, Attachment& mesh) {
        mesh.kind = Attachment::Kind::Mesh;
        mesh.picturePoints = points(source["uvs"]);
        // Needs vertexCount, so the vertices must be read first. Each vertex has exactly one
        // picture point.
        if (std::ssize(mesh.picturePoints) != mesh.vertexCount || mesh.vertexCount > kMostMeshVertices) {
            return fields_.fail("bad count of vertices in", mesh.name);
        }
        for (const float corner : fields_.numbers(source["triangles"])) {
            // Checked before the corner is narrowed to 16 bits, where a number too large could
            // turn into a valid index.
            if (corner < 0 || static_cast<int>(corner) >= mesh.vertexCount)
                return fields_.fail("bad triangle in", mesh.name);
            mesh.triangles.push_back(static_cast<std::uint16_t>(corner));
        }
        if (mesh.triangles.size() % 3 != 0) fields_.fail("bad triangle in", mesh.name);
    }

    /// False once the copies are past their budget.
    bool resolve(const Link& link) {
        const std::string& parentName = fields_.text(link.source["parent"]);
        // A skin that is not found raises no fault of its own; it leaves parent null, which is
        // reported below.
        const Skin* skin = fields_.findSkin(*rig_, link.source.getString("skin", Rig::kDefaultSkin));
        const Attachment* parent = skin ? skin->find(link.slot, parentName) : nullptr;
        if (!parent || parent->kind != Attachment::Kind::Mesh) {
            fields_.fail("unknown parent mesh", parentName);
            // A wrong parent spoils only this link, so the others are still resolved.
            return true;
        }
        // Counted before copying, since many short links to one large mesh would otherwise
        // multiply its size: 100 links to a mesh of 1000 pins cost 100000 of the vertex budget.
        if (!buildShape(*parent)) return false;

        Attachment& mesh = link.mesh;
        mesh.kind = Attachment::Kind::Mesh;
        mesh.vertexCount = parent->vertexCount;
        // The pins were scaled when the parent was read, so they are copied as they are.
        mesh.pins = parent->pins;
        mesh.picturePoints = parent->picturePoints;
        mesh.triangles = parent->triangles;
        // "deform" decides when it is given, then "ffd"; with neither, the mesh follows its
        // parent's deform keys.
        if (link.source.getBool("deform", link.source.getBool("ffd", true))) mesh.deformsWith = parent;
        return true;
    }

    const Atlas& atlas_;
    float scale_;
    FieldReader fields_;
    std::unique_ptr<Rig> rig_ = std::make_unique<Rig>();
    std::vector<Link> links_;
};

}  // namespace

RigResult readRig(std::string_view json, const Atlas& atlas, float scale) {
    std::string error;
    const std::unique_ptr<Json> document = Json::parse(json, &error);
    if (!document) return {nullptr, error};
    try {
        return RigReader(atlas, scale).read(*document);
    } catch (const std::bad_alloc&) {
        // By now the reader and its unfinished rig have been destroyed, so running out of memory
        // becomes an ordinary error result.
        return {nullptr, ReadFailure::kNoMemoryToParse};
    }
}

RigResult readRigFile(const std::string& file, const Atlas& atlas, float scale) {
    ReadFailure failure;
    const std::optional<std::string> json = Files::instance().read(file, Files::kMostSkeletonBytes, &failure);
    // The reason is passed on only for a damaged file; other failures to read share one general
    // message.
    if (!json) return {nullptr, failure.isDamage() ? failure.why : "the file cannot be read"};
    return readRig(*json, atlas, scale);
}

}  // namespace engine::skeleton
