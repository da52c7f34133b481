#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create() { return makeAndInit<Scene>(); }

}  // namespace engine
