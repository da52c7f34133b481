#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine::skeleton {
class Atlas;
struct Rig;
}  // namespace engine::skeleton

/// One loaded skeleton file with the atlas it was read with. The cache holds one reference and each node that shows
/// it one more. Failures to load are logged and give null.
class DQSkeletonData : public engine::Object {
public:
    /// Where the textures of the atlas's pages may come from.
    enum class Pages {
        Load,        ///< From their files if need be. Main thread only.
        CachedOnly,  ///< For worker threads, which cannot make textures: a page that is not cached fails the load.
    };

    static engine::Ref<DQSkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile, float scale,
                                            Pages pages = Pages::Load);
    /// The atlas stays the caller's and must outlive the data.
    static engine::Ref<DQSkeletonData> load(const std::string& skeletonFile, const engine::skeleton::Atlas& atlas,
                                            float scale);

    explicit DQSkeletonData(std::unique_ptr<engine::skeleton::Rig> rig);
    ~DQSkeletonData() override;

    const engine::skeleton::Rig& rig() const { return *rig_; }

private:
    std::unique_ptr<engine::skeleton::Atlas> atlas_;  // First, so that it outlives the rig that points into it.
    std::unique_ptr<engine::skeleton::Rig> rig_;
};
