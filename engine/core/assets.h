#pragma once
#include <string>

namespace engine {

// The name of an asset in the content folder (a clip, a sprite, a texture...). The kind keeps
// a sound from being handed where a sprite is expected.
template <class Kind>
struct AssetName {
  std::string name;
  bool empty() const { return name.empty(); }
  friend bool operator==(const AssetName&, const AssetName&) = default;
};

struct SoundAssetKind {
  static constexpr const char* kName = "sound";
};
struct SpriteAssetKind {
  static constexpr const char* kName = "sprite";
};
struct TextureAssetKind {
  static constexpr const char* kName = "texture";
};
struct MaterialAssetKind {
  static constexpr const char* kName = "material";
};
struct FontAssetKind {
  static constexpr const char* kName = "font";
};
struct ShaderAssetKind {
  static constexpr const char* kName = "shader";
};

using SoundName = AssetName<SoundAssetKind>;
using SpriteName = AssetName<SpriteAssetKind>;
using TextureName = AssetName<TextureAssetKind>;
using MaterialName = AssetName<MaterialAssetKind>;
using FontName = AssetName<FontAssetKind>;
using ShaderName = AssetName<ShaderAssetKind>;

}  // namespace engine
