/*
 * Loads a glTF file into a ModelData through tinygltf, with file access and picture decoding
 * replaced by functions that keep to this engine's budgets. The parsed file then goes through a
 * Reader, which walks the default scene's nodes into parts and meshes and afterwards reads the
 * animations. Broken references and bad ranges set one damage flag that is never cleared, and that
 * flag turns the whole result into nothing at the end. Textures and materials are the exception: a
 * mesh does without those that cannot be found.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <new>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/model/ModelData.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

using Channel = ModelData::Channel;
using Rows = std::vector<glm::vec4>;

// glTF leaves out optional indices, which tinygltf gives as -1, so a null here may simply mean
// "none"; Reader::require is the variant for which it is damage.
template <class T>
const T* at(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

template <class T>
float valueAt(const unsigned char* bytes) {
    T value;
    // Copied rather than cast, because the bytes at an offset need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<float>(value);
}

// Normalized integers are spread over 0 to 1: a byte of 51 becomes 51 / 255 = 0.2, and a short of
// 65535 becomes 1.
float component(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return valueAt<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return valueAt<std::uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return valueAt<std::uint16_t>(bytes) / (accessor.normalized ? UINT16_MAX : 1.0f);
        default: return valueAt<std::uint8_t>(bytes) / (accessor.normalized ? UINT8_MAX : 1.0f);
    }
}

ModelData::Pose poseOf(const tinygltf::Node& node) {
    ModelData::Pose pose;
    // A node gives either a matrix or separate values. Skew and perspective have no place in a
    // Pose and are dropped; whatever the node leaves out keeps the Pose's default.
    if (node.matrix.size() == 16) {
        Vec3 skew;
        glm::vec4 perspective;
        glm::decompose(Mat4(glm::make_mat4(node.matrix.data())), pose.scale, pose.rotation, pose.position, skew,
                       perspective);
    }
    if (node.translation.size() == 3) pose.position = glm::make_vec3(node.translation.data());
    if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
    // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
    if (node.rotation.size() == 4)
        pose.rotation = {static_cast<float>(node.rotation[3]), Vec3(glm::make_vec3(node.rotation.data()))};
    return pose;
}

/// Turns a parsed file into a model. Whatever points outside the file's data marks it as damaged.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file_(file) {}

    std::optional<ModelData> read() {
        // An unset default scene is -1 and falls back to the first one.
        const tinygltf::Scene* scene = at(file_.scenes, std::max(file_.defaultScene, 0));
        if (!scene) return std::nullopt;
        for (const int root : scene->nodes) readPart(root, -1);
        for (const tinygltf::Animation& animation : file_.animations) readAnimation(animation);
        // Checked once here, so the methods below may return early with half-built data: none of
        // it gets out.
        return damaged_ ? std::nullopt : std::optional(std::move(model_));
    }

private:
    template <class T>
    const T* require(const std::vector<T>& list, int index) {
        const T* entry = at(list, index);
        damaged_ |= !entry;
        return entry;
    }

    // Parts and animation channels must both take their names from here, or a channel for an
    // unnamed node, such as "#5", would not match its part. The index must have been checked
    // already.
    std::string partName(int node) const {
        return file_.nodes[node].name.empty() ? "#" + std::to_string(node) : file_.nodes[node].name;
    }

    // Reads any accessor as rows of four floats, with 0 for the columns that it lacks. An accessor
    // with a count of 0 gives no rows and is no damage by itself.
    Rows readRows(int accessorIndex) {
        const tinygltf::Accessor* accessor = require(file_.accessors, accessorIndex);
        const tinygltf::BufferView* view = accessor ? require(file_.bufferViews, accessor->bufferView) : nullptr;
        const tinygltf::Buffer* buffer = view ? require(file_.buffers, view->buffer) : nullptr;
        if (!buffer) return {};

        const int columns = std::min(tinygltf::GetNumComponentsInType(accessor->type), 4);
        const int width = tinygltf::GetComponentSizeInBytes(accessor->componentType);
        const int stride = accessor->ByteStride(*view);
        const std::size_t size = buffer->data.size();
        // Each offset is bounded on its own first, so that their sum cannot wrap round and slip
        // under the check in the loop. A stride of 0 would read the same row over and over.
        damaged_ |= stride <= 0 || view->byteOffset > size || accessor->byteOffset > size;

        Rows rows;
        for (std::size_t offset = view->byteOffset + accessor->byteOffset; rows.size() < accessor->count;
             offset += stride) {
            // Checked before each row is added, so a false count stops at the buffer's end instead
            // of claiming memory for all its rows. In 36 bytes with rows of 12, the third ends at
            // 36 and passes; a fourth would end at 48.
            damaged_ |= offset + static_cast<std::size_t>(columns) * width > size;
            if (damaged_) return {};
            glm::vec4& row = rows.emplace_back(0);
            for (int column = 0; column < columns; ++column)
                row[column] = component(&buffer->data[offset + static_cast<std::size_t>(column) * width], *accessor);
        }
        return rows;
    }

    // A missing attribute is an empty list, not damage; readMesh decides what can be done without.
    Rows readAttribute(const tinygltf::Primitive& primitive, const char* name) {
        const auto attribute = primitive.attributes.find(name);
        return attribute == primitive.attributes.end() ? Rows{} : readRows(attribute->second);
    }

    void readPart(int nodeIndex, int parent) {
        const tinygltf::Node* node = require(file_.nodes, nodeIndex);
        // A node may be reached only once. A second visit means a loop, which would recurse
        // without end, or two parents, which a Part cannot express.
        damaged_ |= !visited_.insert(nodeIndex).second;
        // This also covers a null node, since require has then set the flag.
        if (damaged_) return;

        const auto part = static_cast<int>(model_.parts.size());
        // The part is added before its children are read, which keeps every parent at a lower
        // index than its children, as ModelData::partToModel needs.
        model_.parts.push_back({partName(nodeIndex), parent, poseOf(*node)});
        if (const tinygltf::Mesh* mesh = node->mesh >= 0 ? require(file_.meshes, node->mesh) : nullptr)
            for (const tinygltf::Primitive& primitive : mesh->primitives) readMesh(primitive, mesh->name, part);
        for (const int child : node->children) readPart(child, part);
    }

    void readMesh(const tinygltf::Primitive& primitive, const std::string& name, int part) {
        // Points, lines, strips and fans are left out without marking the file as damaged.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) return;
        const Rows positions = readAttribute(primitive, "POSITION");
        const Rows uvs = readAttribute(primitive, "TEXCOORD_0");
        const Rows indices = primitive.indices >= 0 ? readRows(primitive.indices) : Rows{};

        // The reference stays valid because nothing else is added to the list of meshes before
        // this method returns.
        ModelData::Mesh& mesh = model_.meshes.emplace_back(ModelData::Mesh{.name = name, .part = part});
        const auto count = static_cast<int>(primitive.indices >= 0 ? indices.size() : positions.size());
        for (int corner = 0; corner < count; ++corner) {
            // Indices come as floats, and casting NaN or a number too large for an int is
            // undefined. NaN becomes -1 and 4294967295 becomes 1e9; -1 then fails the look-up
            // below, as does 1e9 unless there are that many positions.
            const int index =
                indices.empty() ? corner : static_cast<int>(std::fmin(std::fmax(indices[corner].x, -1), 1e9));
            const glm::vec4* position = require(positions, index);
            if (!position) return;
            mesh.triangles.push_back({*position, at(uvs, index) ? glm::vec2(uvs[index]) : glm::vec2(0)});
            mesh.box.include(Vec3(*position));
        }
        // Without a material the mesh stays white and has no texture.
        if (const tinygltf::Material* material = at(file_.materials, primitive.material)) {
            const auto& surface = material->pbrMetallicRoughness;
            if (surface.baseColorFactor.size() == 4) mesh.color = glm::make_vec4(surface.baseColorFactor.data());
            mesh.texture = readTexture(surface.baseColorTexture.index);
        }
    }

    Texture* readTexture(int index) const {
        const tinygltf::Texture* texture = at(file_.textures, index);
        const tinygltf::Image* source = texture ? at(file_.images, texture->source) : nullptr;
        // A picture that decodePicture could not decode was never filled in, so it fails this test
        // and the mesh goes untextured.
        if (!source || source->component != Image::kBytesPerPixel || source->bits != 8) return nullptr;

        // As decoded: its colours are multiplied by alpha already.
        const Ref<Image> image = Image::create(source->width, source->height);
        const unsigned char* pixel = source->image.data();
        for (int y = 0; y < source->height; ++y)
            for (int x = 0; x < source->width; ++x, pixel += Image::kBytesPerPixel)
                image->setPixel(x, y, {pixel[0], pixel[1], pixel[2], pixel[3]});
        return Texture::create(*image);
    }

    void readAnimation(const tinygltf::Animation& source) {
        ModelData::Animation& animation = model_.animations.emplace_back(ModelData::Animation{.name = source.name});
        for (const tinygltf::AnimationChannel& each : source.channels) {
            const tinygltf::AnimationSampler* sampler = require(source.samplers, each.sampler);
            // Nothing in a Pose corresponds to morph weights, so such a channel is passed over.
            if (!sampler || !require(file_.nodes, each.target_node) || each.target_path == "weights") continue;

            Channel channel = readKeys(*sampler);
            // Has to come before times.back(): readKeys marks a channel without keys as damage.
            if (damaged_) return;
            channel.part = partName(each.target_node);
            // Any other path keeps the default property, Position.
            if (each.target_path == "rotation") channel.property = Channel::Property::Rotation;
            if (each.target_path == "scale") channel.property = Channel::Property::Scale;
            // The animation lasts as long as its longest channel: last keys at 1.5 and 2 give 2.
            animation.duration = std::max(animation.duration, channel.times.back());
            animation.channels.push_back(std::move(channel));
        }
    }

    Channel readKeys(const tinygltf::AnimationSampler& sampler) {
        Channel channel{.stepped = sampler.interpolation == "STEP"};
        for (const glm::vec4& row : readRows(sampler.input)) channel.times.push_back(row.x);

        // A spline's keys each lie between two tangents, which we do without.
        const std::size_t rowsPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const Rows rows = readRows(sampler.output);
        // A spline's rows come as tangent, value, tangent, so the values are rows 1, 4, 7 and so
        // on. For other kinds, 1 / 2 rounds down to 0 and every row is taken.
        for (std::size_t row = rowsPerKey / 2; row < rows.size(); row += rowsPerKey)
            channel.values.push_back(rows[row]);
        // Channel::apply indexes values by positions in times, and needs at least one key.
        damaged_ |= channel.times.empty() || channel.times.size() != channel.values.size();
        return channel;
    }

    const tinygltf::Model& file_;
    ModelData model_;
    std::set<int> visited_;
    bool damaged_ = false;
};

/// Reads a model, or a file that it names, within the model's budget. `failure` is the ReadFailure for its reason.
bool readWithinBudget(std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void* failure) {
    auto& why = *static_cast<ReadFailure*>(failure);
    // The reason lands in the ReadFailure that ModelData::load owns, which is how it gets past the
    // parser.
    const std::optional<std::string> read = Files::instance().read(path, Files::kMostModelBytes, &why);
    if (!read) {
        if (error) *error += path + ": " + why.why + "\n";
        return false;
    }
    bytes->assign(read->begin(), read->end());
    return true;
}

/// Decodes a picture that the model holds or names as a picture of the pack is decoded, by the decoder of its kind and
/// within the pack's budget; the reader's own decoder would take any kind at any size. One that fails is logged by
/// the model's name and its number, and left out: its mesh is drawn without it.
bool decodePicture(tinygltf::Image* picture, int index, std::string* /*error*/, std::string* /*warning*/, int /*width*/,
                   int /*height*/, const unsigned char* bytes, int size, void* model) {
    const std::string name = format("%s, picture %i", static_cast<const std::string*>(model)->c_str(), index);
    const Ref<Image> image = Image::decode(
        std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)), name, Image::kPackBudget);
    // Answering false would make tinygltf give up the whole model for one picture.
    if (!image) return true;
    picture->width = image->getWidth();
    picture->height = image->getHeight();
    picture->component = Image::kBytesPerPixel;
    picture->bits = 8;
    picture->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    picture->image.assign(image->getData(), image->getData() + image->getDataLength());
    return true;
}

}  // namespace

std::optional<ModelData> ModelData::load(const std::string& file) {
    const std::string path = Files::instance().fullPath(file);
    // Declared outside the try block, as the parser writes to it through a pointer and it is read
    // after the parser is gone.
    ReadFailure failure;
    std::optional<ModelData> model;
    try {
        tinygltf::TinyGLTF parser;
        // The model and every file it names, its buffers and pictures, are read within the model's budget.
        parser.SetFsCallbacks(
            {&tinygltf::FileExists, &tinygltf::ExpandFilePath, &readWithinBudget, &tinygltf::WriteWholeFile, &failure});
        std::string named = file;
        parser.SetImageLoader(&decodePicture, &named);
        tinygltf::Model parsed;
        std::string error;
        std::string warning;
        // The ending, in lower case, decides between the binary and the JSON form; the content is
        // not probed.
        const bool isParsed = path.ends_with(".glb") ? parser.LoadBinaryFromFile(&parsed, &error, &warning, path)
                                                     : parser.LoadASCIIFromFile(&parsed, &error, &warning, path);
        if (isParsed) model = Reader(parsed).read();
    } catch (const std::bad_alloc&) {
        // Replaces any reason noted earlier. `model` is still empty here, because the exception
        // came before its assignment.
        failure = {ReadFailure::Kind::kNoMemory, ReadFailure::kNoMemoryToParse};
    }

    if (!model) {
        if (failure.isDamage()) {
            log("The model \"%s\" is damaged: %s", file.c_str(), failure.why.c_str());
        } else {
            log("The model \"%s\" is missing or damaged", file.c_str());
        }
        reportMissing(file);
    }
    return model;
}

}  // namespace engine
