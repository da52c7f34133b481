#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/GameNumber.h"

namespace engine {
class Node;
}

/// An entry of the scene registry, through which the loading screen builds scenes whose classes it does not know.
/// Each scene's source file owns one:
///
///     const PLoader loader(GameNumber::Hub, &P002::createSceneNode, &P002::asyncLoadSceneResource);
class PLoader {
public:
    using CreateScene = engine::Node* (*)(void* sceneData);
    using AsyncLoadScene = void (*)();
    using PicturesOfScene = std::vector<std::string> (*)();

    /// Registers the scene, unless its number is taken. The entry must outlive every lookup.
    PLoader(GameNumber number, CreateScene create, AsyncLoadScene asyncLoad, PicturesOfScene pictures = nullptr);

    /// Null for a number that nobody registered.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return number_; }
    CreateScene getCreateSceneSelector() const { return create_; }
    /// Queues the scene's layouts with the preloader. May be null.
    AsyncLoadScene getAsyncLoadSceneSelector() const { return asyncLoad_; }
    /// Names the pack's pictures that building the scene shows beyond its layouts', once they are loaded, so that the
    /// loading screen has them decoded meanwhile. May be null.
    PicturesOfScene getPicturesOfScene() const { return pictures_; }

private:
    // Made by whichever registration comes first: static objects start in no fixed order.
    static inline std::map<GameNumber, const PLoader*>* s_loaderMap = nullptr;

    GameNumber number_;
    CreateScene create_;
    AsyncLoadScene asyncLoad_;
    PicturesOfScene pictures_;
};
