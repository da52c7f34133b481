/*
 * Each PLoader enters its own address in a shared map as it is constructed, and lookups by number
 * read that map, answering null before the first registration.
 */
#include "app/PLoader.h"

PLoader::PLoader(GameNumber number, CreateScene create, AsyncLoadScene asyncLoad, PicturesOfScene pictures)
    : number_(number), create_(create), asyncLoad_(asyncLoad), pictures_(pictures) {
    if (!s_loaderMap) s_loaderMap = new std::map<GameNumber, const PLoader*>;
    s_loaderMap->emplace(number, this);
}

const PLoader* PLoader::getLoader(GameNumber number) {
    if (!s_loaderMap) return nullptr;
    const auto entry = s_loaderMap->find(number);
    return entry == s_loaderMap->end() ? nullptr : entry->second;
}
