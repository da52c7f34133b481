/*
 * Makes frame buffers that draw into a texture, and clears and reads them. `create` makes the
 * texture, then the object with its optional depth and stencil storage; `rebuild` attaches them,
 * and the clear follows once the device has accepted the result. Whatever binds a frame buffer
 * here puts the previous one back, so it can happen in the middle of another pass.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

/// Binds a frame buffer for as long as it lives.
class BoundFrameBuffer {
public:
    explicit BoundFrameBuffer(GLuint frameBuffer) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    }
    ~BoundFrameBuffer() { glBindFramebuffer(GL_FRAMEBUFFER, previous_); }

private:
    GLint previous_ = 0;
};

void clearWhole(GLuint frameBuffer) {
    const BoundFrameBuffer bound(frameBuffer);
    // The scissor box limits glClear too, so it is switched off meanwhile, or part of the texture
    // could stay uncleared.
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (clipped) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

RenderTarget* RenderTarget::create(int width, int height, bool withDepthStencil) {
    Texture* texture = Texture::createTarget(width, height);
    if (!texture) return nullptr;

    auto* target = make<RenderTarget>(texture, withDepthStencil);
    if (!target->rebuild()) return nullptr;
    clearWhole(target->frameBuffer_);
    texture->noteCleared();
    return target;
}

RenderTarget::RenderTarget(Texture* texture, bool withDepthStencil) : texture_(texture) {
    if (!withDepthStencil) return;

    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, texture->getWidth(), texture->getHeight());
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &frameBuffer_);
    glDeleteRenderbuffers(1, &depthStencil_);
}

bool RenderTarget::rebuild() {
    // GL ignores the name 0, so the first call deletes nothing.
    glDeleteFramebuffers(1, &frameBuffer_);
    glGenFramebuffers(1, &frameBuffer_);

    const BoundFrameBuffer bound(frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getHandle(), 0);
    // The one packed buffer serves both attachment points. Without depth and stencil its name is
    // 0, which attaches nothing.
    for (GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT}) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depthStencil_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;

    log("The device refuses a %d x %d render texture", texture_->getWidth(), texture_->getHeight());
    return false;
}

void RenderTarget::read(Image& image) const {
    const BoundFrameBuffer bound(frameBuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The image's size decides how much is read, at four bytes a pixel.
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.getData());
}

}  // namespace engine
