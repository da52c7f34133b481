#pragma once

#include <vector>

#include "engine/action/KeyFrame.h"

namespace engine {

/// The keys of one property of one node, in the order of their frames.
///
/// Before the first key its value holds, and after the last key that one's. A held value is set once, when the clock
/// enters its stretch, so other code may change the node meanwhile.
class KeyTrack : public Object {
public:
    /// The tag says which node the track is meant for; whoever binds it knows what it means.
    explicit KeyTrack(int actionTag) : actionTag_(actionTag) {}

    int getActionTag() const { return actionTag_; }

    /// The node to animate, which is not kept alive; null for none.
    void bind(Node* node);
    Node* getNode() const { return node_; }

    void addKey(KeyFrame* key);
    const std::vector<Ref<KeyFrame>>& getKeys() const { return keys_; }
    /// Drops the keys before `first` and after `last`.
    void trim(int first, int last);

    /// A copy of all keys, not bound.
    KeyTrack* clone() const;

    /// Shows the state at a frame, which may lie between two whole ones.
    void show(double frame);
    /// Makes the next `show` set its value even when it is one that was already being held.
    void rewind() { shownStretch_ = -1; }

private:
    int actionTag_;
    Node* node_ = nullptr;
    std::vector<Ref<KeyFrame>> keys_;
    int shownStretch_ = -1;  ///< How many keys lay behind the clock at the last `show`.
};

}  // namespace engine
