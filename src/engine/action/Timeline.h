#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/KeyTrack.h"

namespace engine {

/// An action that plays tracks of key frames against one clock of numbered frames.
///
/// Bind the tracks to their nodes, run the timeline on any node, then tell it what to play. Playing shows the first
/// frame at once, and the last frame is always shown exactly, before the last-frame callback. Either callback may stop
/// the timeline or play it anew.
class Timeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60;

    /// A stretch of frames, both ends included.
    struct Range {
        int start = 0;
        int end = 0;
    };

    // Contents.

    void setFrameCount(int frames) { frameCount_ = frames; }
    int getFrameCount() const { return frameCount_; }
    /// Multiplies the frame rate. It must be above 0.
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    /// How long a range takes to play.
    float getSeconds(Range range) const;
    float getDuration() const override { return getSeconds({0, frameCount_}); }

    /// A name that is taken keeps its range.
    void addRange(const std::string& name, Range range) { ranges_.emplace(name, range); }
    /// Null when there is none of that name.
    const Range* findRange(std::string_view name) const;

    void addTrack(KeyTrack* track) { tracks_.emplace_back(track); }
    void removeTracksWhere(const std::function<bool(const KeyTrack&)>& matches);
    /// In the order they were added.
    const std::vector<Ref<KeyTrack>>& getTracks() const { return tracks_; }
    std::vector<KeyTrack*> getTracks(int actionTag) const;

    /// The same contents with tracks that are not bound, ordered by their tags. Callbacks are not copied.
    virtual Timeline* clone() const;

    // Playing.

    void play(Range range, bool loop);
    /// An unknown name plays nothing and answers false.
    bool playNamed(std::string_view rangeName, bool loop);
    void playAll(bool loop) { play(Range{0, frameCount_}, loop); }
    /// Shows one frame and stays there.
    void gotoFrameAndPause(int frame);
    bool isPlaying() const { return playing_; }
    int getCurrentFrame() const { return static_cast<int>(position_); }
    int getEndFrame() const { return range_.end; }

    /// Called at the end of the range, and of every pass of a loop.
    void setLastFrameCallback(std::function<void()> callback) { onLastFrame_ = std::move(callback); }
    /// Called for every event key that the clock arrives at or runs over, with the node of its track, if any.
    void setFrameEventCallback(std::function<void(const std::string& event, Node* node)> callback) {
        onFrameEvent_ = std::move(callback);
    }
    void emitFrameEvent(const std::string& event, Node* node);

    double advance(double dt) override;
    /// A plain timeline stays on its node, to be played again, until it is stopped.
    bool isDone() const override { return false; }

protected:
    void copyContentsTo(Timeline& copy) const;

private:
    // Each answers false when a callback stopped the timeline or played it anew.
    bool jumpTo(int frame);
    bool runTo(double position);
    bool showAndNotify(double firstNewFrame);
    bool finishPass();

    std::vector<Ref<KeyTrack>> tracks_;
    std::map<std::string, Range, std::less<>> ranges_;
    int frameCount_ = 0;
    float speed_ = 1;

    Range range_;
    double position_ = 0;  ///< In frames.
    unsigned jumps_ = 0;
    bool playing_ = false;
    bool loop_ = false;

    std::function<void()> onLastFrame_;
    std::function<void(const std::string&, Node*)> onFrameEvent_;
};

}  // namespace engine
