#pragma once

namespace engine {
class Node;
}

/// Moves a node under another parent, keeping its z, its actions, and its place and angle on the screen. It takes on
/// its old world scale, so under a scaled parent its size changes. Nothing happens when either is null.
void reparentInPlace(engine::Node* node, engine::Node* newParent);
