#pragma once

/// The kind of a node in a layout file, and so the class it becomes.
enum class JsonNodeType {
    Unknown = 0,      ///< Skipped with its whole subtree.
    Layer = 1,        ///< DQLayer
    Sprite = 2,       ///< DQSprite
    Button = 3,       ///< DQButton
    Label = 4,        ///< engine::Label
    Skeleton = 5,     ///< DQSkeletonAnimation
    BitmapLabel = 6,  ///< engine::Label
    ScrollView = 7,   ///< DQHScrollLayer or DQVScrollLayer, like the next two
    ListView = 8,
    PageView = 9,
    ImageView = 10,     ///< DQSpriteImageView
    Particles = 11,     ///< engine::ParticleEmitter
    NestedLayout = 12,  ///< DQLayerJson2x
    TileMap = 13,       ///< engine::TileMap
};

/// Whether nodes of this kind become a scroll layer.
constexpr bool isScrollKind(JsonNodeType kind) {
    return kind == JsonNodeType::ScrollView || kind == JsonNodeType::ListView || kind == JsonNodeType::PageView;
}
