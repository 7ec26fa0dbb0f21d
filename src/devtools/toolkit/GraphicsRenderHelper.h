#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sawline::Peltwick {

// What the instances of one batch share.
struct MeshRenderArgs {
    std::shared_ptr<const sawline::Mesh> Mesh;
    std::shared_ptr<const sawline::Material> Material;
    int SubmeshIndex = 0;

    bool operator==(const MeshRenderArgs&) const = default;
};

// Collects instances with values of their own, and draws each batch with one call.
class GraphicsRenderHelper {
public:
    // One submesh for each material.
    void AddMatrix(const MaterialList& materials, const std::shared_ptr<const Mesh>& mesh, const Mat4& matrix);
    void AddMatrix(const MeshRenderArgs& args, const Mat4& matrix);
    void AddFloat(const MeshRenderArgs& args, const std::string& name, float value);
    void AddColor(const MeshRenderArgs& args, const std::string& name, Color value);

    // For this frame.
    void Render() const;

    // Keeps the batches and their room.
    void Clear();

private:
    struct Instances {
        std::vector<Mat4> matrices;
        OrderedMap<std::string, std::vector<float>> floats;
        OrderedMap<std::string, std::vector<Color>> colors;
    };

    OrderedMap<MeshRenderArgs, Instances> batches;
};

} // namespace sawline::Peltwick
