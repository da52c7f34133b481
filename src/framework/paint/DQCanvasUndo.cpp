/*
 * Keeps pictures of the canvas in undoList_, oldest first. pushUndo adds the present picture
 * before a change, and undo takes the newest off and puts it back. Without a list these operations
 * do nothing.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "framework/paint/DQCanvas.h"

using namespace engine;

namespace {

constexpr const char* kLogTag = "DQUtils";

void logCount(const char* operation, const char* message, int pictures) {
    logTagged(kLogTag, "%s: %s %d", operation, message, pictures);
}

}  // namespace

void DQCanvas::setEnableUndo(bool on, std::int64_t limit, UndoList pictures) {
    if (!on) return releaseUndoTextures();
    undoList_ = std::move(pictures);
    // At least 1, so that a list counted as full has a first picture to erase.
    undoLimit_ = std::max<std::int64_t>(limit, 1);
}

void DQCanvas::pushUndo() {
    if (!undoList_) return;
    const bool isFull = getUndoSize() >= undoLimit_;
    if (isFull) {
        undoList_->erase(undoList_->begin());
        logCount(__func__, "pop first:", getUndoSize());
    }

    const Ref<Image> picture = picture_->newImage(false);
    // Returning here keeps a null picture out of the list, where undo would dereference it.
    if (!picture) return logTagged(kLogTag, "%s: %s", __func__, "get render image failed.");
    undoList_->push_back(picture);
    doEventUndoChanged(isFull ? CanvasUndoType::PushedOutOldest : CanvasUndoType::Pushed);
    logCount(__func__, "push undo:", getUndoSize());
}

bool DQCanvas::undo() {
    if (!undoList_ || undoList_->empty()) return false;
    logCount(__func__, "undo:", getUndoSize());

    // This reference keeps the picture alive after pop_back.
    const Ref<Image> picture = undoList_->back();
    undoList_->pop_back();
    Texture* texture = picture_->getTexture();
    // Drawing that is still queued has to run first, or it would land on top of the restored
    // picture.
    Director::instance().renderer().render();
    // Pixels are swapped in place only at equal size. A 200 x 100 picture on a canvas that is now
    // 300 x 100 is pasted onto a cleared canvas instead.
    if (picture->getWidth() == texture->getWidth() && picture->getHeight() == texture->getHeight()) {
        texture->dq_replaceTextureFromImage(*picture);
        picture_->dq_renderTextureChanged();
    } else {
        // It was kept before the canvas changed its size.
        clear(0, 0, 0, 0);
        paste(Texture::create(*picture), true);
    }
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void DQCanvas::clearUndo(bool notify) {
    if (!undoList_) return;
    undoList_->clear();
    if (notify) doEventUndoChanged(CanvasUndoType::Cleared);
}

void DQCanvas::doEventUndoChanged(CanvasUndoType type) {
    // Called through a copy, so the callback may put another in its place while it runs.
    if (const UndoCallback callback = callbacks_.undoChanged) callback(this, type);
}
