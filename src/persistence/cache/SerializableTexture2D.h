#pragma once

#include "engine/assets/Describe.h"
#include "engine/assets/Image.h"

namespace sawline {

// A picture inside a save file: a PNG, as base64.
struct SerializableTexture2D {
    SerializableTexture2D() = default;
    explicit SerializableTexture2D(const Image& image);

    // Nothing when the text is not such a picture.
    std::optional<Image> ToImage() const;

    std::string textureAsBase64String;
};
BOOST_DESCRIBE_STRUCT(SerializableTexture2D, (), (textureAsBase64String))

} // namespace sawline
