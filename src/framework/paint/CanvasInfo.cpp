/*
 * Assigns the counted references here, where both forward-declared types are complete.
 */
#include "framework/paint/CanvasInfo.h"

#include "engine/render/Image.h"
#include "framework/paint/DQCanvas.h"

void CanvasInfo::setCanvas(DQCanvas* canvas) { canvas_ = canvas; }

void CanvasInfo::setCanvasImg(engine::Image* image) { canvasImage_ = image; }
