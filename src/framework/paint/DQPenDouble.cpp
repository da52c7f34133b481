/*
 * Drives two pens as one: the base class is the outer pen, and each drawing or bracket call is
 * repeated on inner_. The inherited drawSmoothLine reaches both, because it draws through the
 * virtual methods. Setters that are not virtual, such as those for colour and opacity, change the
 * outer pen only.
 */
#include "framework/paint/DQPenDouble.h"

using namespace engine;

DQPenDouble* DQPenDouble::create(const std::string& outerFile, std::uint8_t opacity, const std::string& innerFile) {
    return makeAndInit<DQPenDouble>(outerFile, opacity, innerFile);
}

bool DQPenDouble::init(const std::string& outerFile, std::uint8_t opacity, const std::string& innerFile) {
    inner_ = DQPen::create(innerFile);
    if (!inner_ || !DQPen::init(outerFile)) return false;
    setPenOpacity(opacity);
    // inner_ is a plain pointer; being a child is what keeps the inner pen alive.
    addChild(inner_, 1);
    return true;
}

void DQPenDouble::setPenRender(RenderTexture* outer, RenderTexture* inner) {
    // Each pen opens and closes its own texture for each piece, so the two strokes stay apart.
    setDrawContinuousLineRender(outer);
    inner_->setDrawContinuousLineRender(inner);
}

void DQPenDouble::drawLine(Vec2 from, Vec2 to) {
    DQPen::drawLine(from, to);
    inner_->drawLine(from, to);
}

void DQPenDouble::drawBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    DQPen::drawBezier(start, firstControl, secondControl, end);
    inner_->drawBezier(start, firstControl, secondControl, end);
}

void DQPenDouble::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) {
    DQPen::drawQuadraticBezier(start, control, end);
    inner_->drawQuadraticBezier(start, control, end);
}

void DQPenDouble::beginDrawContinuousLine() {
    DQPen::beginDrawContinuousLine();
    inner_->beginDrawContinuousLine();
}

void DQPenDouble::endDrawContinuousLine() {
    DQPen::endDrawContinuousLine();
    inner_->endDrawContinuousLine();
}

void DQPenDouble::resetBatchIndex() {
    DQPen::resetBatchIndex();
    inner_->resetBatchIndex();
}

void DQPenDouble::setDrawStep(int step) {
    DQPen::setDrawStep(step);
    inner_->setDrawStep(step);
}

void DQPenDouble::setPenSize(float scale) {
    // Both pens get the same scale, so the ratio of their widths stays that of their pictures.
    DQPen::setPenSize(scale);
    inner_->setPenSize(scale);
}
