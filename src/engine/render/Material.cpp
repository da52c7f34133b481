/*
 * Judges from the program, factors and equation what a draw may leave out; another program gets no
 * for an answer to both, as its output is unknown here.
 */
#include "engine/render/Material.h"

#include "engine/render/Program.h"

namespace engine {

bool Material::isStandard() const { return !program || program == Program::standard(); }

bool Material::ignoresTransparentPixels(BlendEquation equation) const {
    // Source alpha 0 gives the factor 1 - 0 = 1, which keeps the target whole.
    const BlendFactor dst = blend.dst;
    return isStandard() && equation != BlendEquation::Subtract &&
           (dst == BlendFactor::OneMinusSrcAlpha || dst == BlendFactor::One || dst == BlendFactor::OneMinusSrcColor);
}

bool Material::coversWhereOpaque(BlendEquation equation) const {
    return isStandard() && equation == BlendEquation::Add && blend == kBlendPremultiplied;
}

}  // namespace engine
