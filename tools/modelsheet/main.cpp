// Draws models side by side into one PNG, in the game's light, and prints their triangle counts.

#include "engine/assets/Assets.h"
#include "engine/assets/Image.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <fstream>

namespace sawline {
namespace {

constexpr auto usage = "usage: modelsheet [--yaw DEGREES] [--pitch DEGREES] [--split] OUTPUT.png MODEL_OR_FOLDER...";
constexpr int largestSheet = 1600; // pixels
constexpr int largestCell = 512;

struct Options {
    float yaw = 215;
    float pitch = 40;
    bool splits = false;
    std::string output;
    std::vector<std::string> models;
};

// Takes "tiles/oak", "data/models/tiles/oak.json" or a folder.
std::vector<std::string> ModelsAt(std::string name)
{
    constexpr std::string_view folder = "data/models/";
    // Whatever stands before the folder goes too, so a full path from the shell works:
    // "/games/data/models/tiles/oak.json" becomes "tiles/oak.json".
    if (const size_t start = name.find(folder); start != name.npos)
        name.erase(0, start + folder.size());
    if (name.ends_with(".json"))
        return {name.substr(0, name.rfind('.'))};
    // A model wins over a folder of the same name.
    if (Assets::Exists("models/" + name + ".json"))
        return {name};

    // The listed names are relative to the folder, so its name is put back in front of each below.
    std::vector<std::string> models = Assets::List("models/" + name);
    if (models.empty())
        throw std::runtime_error(fmt::format("There is no model at \"{}\"", name));
    for (std::string& model : models)
        model = (std::filesystem::path(name) / model).string();
    return models;
}

Options ParseOptions(std::span<char*> arguments)
{
    Options options;
    // Starts at 1 to skip the program's own name. The first argument that is no option is the
    // output, and the later ones are models.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--yaw" || argument == "--pitch") {
            // The increment consumes the value, so the loop does not read it again as a file name.
            // A missing value and one that is no number both end in the usage text.
            const std::optional<double> angle = ++i < arguments.size() ? ParseDouble(arguments[i]) : std::nullopt;
            if (!angle)
                throw std::runtime_error(usage);
            (argument == "--yaw" ? options.yaw : options.pitch) = float(*angle);
        } else if (argument == "--split") {
            options.splits = true;
        } else if (options.output.empty()) {
            options.output = argument;
        } else {
            std::ranges::copy(ModelsAt(argument), std::back_inserter(options.models));
        }
    }
    // The ending also catches a forgotten output: in "modelsheet tiles/oak tiles/fir" the first
    // model would be taken for it.
    if (options.models.empty() || !options.output.ends_with(".png"))
        throw std::runtime_error(usage);
    return options;
}

Bounds BoundsOf(const SceneObject& model)
{
    Bounds all;
    for (const MeshRenderer* renderer : model.AllInChildren<MeshRenderer>(Search::All)) {
        const Bounds one = renderer->WorldBounds();
        all = {glm::min(all.min, one.min), glm::max(all.max, one.max)};
    }
    return all;
}

// One cell of the sheet. All cells of a model show the same box, so that its pieces can be compared.
struct Exhibit {
    // The model's name, followed by the piece's name when the model is split.
    std::string label;
    SceneObject* model;
    // The same object as model when the whole model is shown.
    SceneObject* piece;
    // Of the whole model, before Photograph turns and lifts it.
    Bounds bounds;
};

std::vector<Exhibit> BuildExhibits(const Options& options)
{
    std::vector<Exhibit> exhibits;
    for (const std::string& name : options.models) {
        SceneObject& model = Scenes::Root().AddChild("Turntable");
        Model::Load(name).Build(model);
        // Measured while the model is still unturned, as Photograph applies the turn to these
        // bounds itself.
        const Bounds bounds = BoundsOf(model);
        // Everything built stays switched off until its turn, or the models would stand inside
        // each other in each picture.
        model.SetActive(false);
        // Walks down through objects with a single child to the first that branches. For a root
        // holding only "body", which holds "roof" and "door", the fork is "body" and the pieces
        // are "roof" and "door". A chain that never branches ends at a leaf, and the model is
        // shown whole.
        const SceneObject* fork = &model;
        while (fork->Children().size() == 1)
            fork = &fork->Child(0);
        if (!options.splits || fork->Children().empty()) {
            exhibits.push_back({name, &model, &model, bounds});
            continue;
        }
        for (SceneObject* piece : fork->Children()) {
            piece->SetActive(false);
            exhibits.push_back({name + ": " + piece->name, &model, piece, bounds});
        }
    }
    return exhibits;
}

int TrianglesOf(const SceneObject& model)
{
    // Searches without the Search::All that BoundsOf uses, and is called while the exhibit is
    // switched on.
    int triangles = 0;
    for (const MeshRenderer* renderer : model.AllInChildren<MeshRenderer>())
        triangles += renderer->mesh->TriangleCount();
    return triangles;
}

// A floor, and a camera that looks as the game's does. The model turns, so that the sun stays where it is in the game.
class Studio {
public:
    explicit Studio(const Options& options) : yaw(options.yaw)
    {
        camera.GetTransform().SetLocalEulerAngles({options.pitch, 0, 0});
        camera.nearClip = 0.1f;
        floor.GetTransform().SetLocalScale(300);
    }

    Image Photograph(const Exhibit& exhibit)
    {
        exhibit.model->SetActive(true);
        exhibit.piece->SetActive(true);
        Transform& transform = exhibit.model->GetTransform();
        const Bounds& bounds = exhibit.bounds;
        // Turning about the vertical axis keeps all heights, so min.y still gives the lowest
        // point: at -0.2 the model is raised by 0.2 and stands on the floor.
        const Quat turn = AngleAxis(yaw, Axis::up);
        transform.SetLocalRotation(turn);
        transform.SetLocalPosition(Axis::down * bounds.min.y);

        // The lower limit keeps the camera at a distance from a model with next to no size.
        const float radius = std::max(glm::length(bounds.Extents()), 0.05f);
        // The center of the box after the same turn and lift as the model.
        const Vec3 center = turn * bounds.Center() - Axis::up * bounds.min.y;
        // The distance at which the radius reaches the edge of the view, and a tenth more as a
        // margin. With a field of view of 60 degrees, a radius of 1 gives 1.1 / 0.577, about 1.9.
        const float distance = 1.1f * radius / std::tan(camera.fieldOfView / 2 * degreesToRadians);
        camera.GetTransform().SetPosition(center - camera.GetTransform().Forward() * distance);
        camera.lighting.shadowDistance = distance * 2;
        Renderer::DrawFrame();
        // Printed before the exhibit is switched off, because the triangles are counted on the
        // live objects. The size is that of the whole model, even for a piece.
        fmt::print("{:6} triangles  {:.2f} x {:.2f} x {:.2f}  {}\n", TrianglesOf(*exhibit.model), bounds.Size().x,
                   bounds.Size().y, bounds.Size().z, exhibit.label);

        // The frame is already drawn, so this changes only the next one, where another piece of
        // the same model may be due.
        exhibit.piece->SetActive(false);
        exhibit.model->SetActive(false);
        return Renderer::ReadScreen();
    }

private:
    float yaw;
    // The scene owns the camera and the floor; the studio holds only references to them.
    Camera& camera = Scenes::Root().AddChildWith<Camera>("Camera");
    MeshRenderer& floor =
        Scenes::Root().AddChildWith<MeshRenderer>("Floor", Mesh::Plane(), Material::Lit(Color::FromHex(0xd9cdb4)));
};

void DrawSheet(const Options& options)
{
    const std::vector<Exhibit> exhibits = BuildExhibits(options);
    const int count = int(exhibits.size());
    // As near to a square as possible: 5 exhibits give 3 columns and (5 + 2) / 3 = 2 rows.
    // ParseOptions lets no empty list through, so columns is at least 1.
    const int columns = CeilToInt(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    // Three columns would allow 533 pixels and get 512; four get 400.
    const int cell = std::min(largestSheet / columns, largestCell);
    Screen::Resize(Vec2Int(cell));
    const Window window = Window::Offscreen();
    Studio studio(options);

    Image sheet(columns * cell, rows * cell, {255, 255, 255});
    for (int i = 0; i < count; ++i) {
        fmt::print("row {} column {}:", i / columns + 1, i % columns + 1);
        const Image picture = studio.Photograph(exhibits[size_t(i)]);
        // Both loops start at 1 and leave one line of white sheet along two sides of each cell,
        // which separates the pictures. The first row of exhibits goes to the highest y.
        for (int y = 1; y < cell; ++y) {
            for (int x = 1; x < cell; ++x)
                sheet.At(i % columns * cell + x, (rows - 1 - i / columns) * cell + y) = picture.At(x, y);
        }
    }
    if (!(std::ofstream(options.output, std::ios::binary) << sheet.EncodePng()))
        throw std::runtime_error("Could not write " + options.output);
}

} // namespace
} // namespace sawline

int main(int argc, char** argv)
{
    int status = 0;
    try {
        sawline::DrawSheet(sawline::ParseOptions({argv, size_t(argc)}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    // The objects under the scene root outlive DrawSheet, so they are destroyed here, after a
    // failure too.
    sawline::Scenes::DestroyEverything();
    return status;
}
