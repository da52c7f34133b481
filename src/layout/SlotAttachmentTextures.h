#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Texture;
}

// Named textures that stand in for the picture files of atlas pages: this is how a texture made while the game runs
// gets into a skeleton. The registry holds no references, and any thread may use it.

/// A key that is taken keeps its texture. The caller keeps the texture alive while it is registered.
void _addSlotAttachmentTexture(const std::string& key, engine::Texture* texture);
void _removeSlotAttachmentTexture(const std::string& key);
/// Null when the key is not registered.
engine::Texture* _getSlotAttachmentTexture(const std::string& key);
void _clearSlotAttachmentTexture();

/// The texture registered under `path`, else that of the picture file; null when there is neither. Main thread only.
engine::Ref<engine::Texture> loadAtlasPageTexture(const std::string& path);
