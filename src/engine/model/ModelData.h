#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Geometry3D.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a glTF file holds, as far as we read it (docs/formats/models.md): rigid parts that carry meshes, and
/// animations of those parts.
struct ModelData {
    /// Null, and logged, when the file is missing or damaged.
    static std::optional<ModelData> load(const std::string& file);

    /// A part's place in its parent.
    struct Pose {
        Vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    struct Part {
        std::string name;
        int parent = -1;  ///< Always an earlier part.
        Pose pose;
    };

    struct Vertex {
        Vec3 position;
        glm::vec2 uv;
    };
    struct Mesh {
        std::string name;
        int part = 0;
        std::vector<Vertex> triangles;  ///< Three vertices each.
        Box3D box;
        glm::vec4 color{1};
        Ref<Texture> texture;
        bool visible = true;
    };

    /// The keys of one property of one part.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        void apply(float time, Pose& pose) const;

        std::string part;
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<glm::vec4> values;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };

    /// The first one for an empty name; null when there is none.
    const Animation* findAnimation(const std::string& name) const;
    /// From a part's space to the model's, as the parts are posed now.
    Mat4 partToModel(int part) const;

    std::vector<Part> parts;
    std::vector<Mesh> meshes;
    std::vector<Animation> animations;
};

}  // namespace engine
