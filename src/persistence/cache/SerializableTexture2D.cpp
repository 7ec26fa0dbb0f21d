#include "persistence/cache/SerializableTexture2D.h"

#include "engine/assets/Base64.h"

namespace sawline {

SerializableTexture2D::SerializableTexture2D(const Image& image)
    : textureAsBase64String(Base64::Encode(image.EncodePng()))
{
}

std::optional<Image> SerializableTexture2D::ToImage() const
{
    const std::optional<std::string> png = Base64::Decode(textureAsBase64String);
    return png ? Image::DecodePng(*png) : std::nullopt;
}

} // namespace sawline
