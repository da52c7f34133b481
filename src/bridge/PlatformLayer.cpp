/*
 * Keeps the current layer in a plain pointer, which a layer clears on destruction only if it is
 * its own.
 */
#include "bridge/PlatformLayer.h"

namespace {
PlatformLayer* installedLayer = nullptr;
}

PlatformLayer::~PlatformLayer() {
    if (installedLayer == this) installedLayer = nullptr;
}

void PlatformLayer::install(PlatformLayer* layer) { installedLayer = layer; }

PlatformLayer* PlatformLayer::current() { return installedLayer; }
