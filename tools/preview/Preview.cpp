/*
 * Renders scenes, layouts and single subjects into a hidden window and joins the pictures into one
 * sheet. Patterns are expanded to names first, then times, columns and cell size are settled, and
 * only then is the studio made, which appends cells in drawing order. A layout or scene is shot as
 * it stands. A subject is first played through unseen, so that the camera can be placed to hold it
 * at each of the times.
 */
#include "preview/Preview.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Clip.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Mesh.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "preview/Stage.h"

using namespace engine;

namespace {

constexpr int kSheetWidth = 1600, kLargestCell = 520, kSmallestCell = 200, kGap = 2;  // pixels
constexpr int kClipFrames = 8;
constexpr double kSettled = 1;  // seconds after which a layout has popped in
constexpr float kFieldOfView = 18;
constexpr float kMargin = 1.2f;

struct Bounds {
    void Add(const Vec3& point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Without points `low` lies above `high`; the clamp makes that size zero instead of negative.
    Vec3 Size() const { return glm::max(high - low, 0.0f); }
    Vec3 Centre() const { return (low + high) / 2.0f; }

    // The box starts inside out, so the first point added becomes both corners.
    Vec3 low{std::numeric_limits<float>::max()}, high{-low};
};

/// A pattern stands for the templates that it matches, or else for the models.
std::vector<std::string> ExpandPatterns(const ContentFolder& content,
                                        const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const size_t before = names.size();
        for (const std::string_view kind : {Template::kKind, Mesh::kKind}) {
            // Models are tried only if this pattern matched no template. Earlier patterns do not
            // count, as `before` is taken anew for each.
            if (names.size() > before) break;
            for (const auto& [key, source] : content.Sources()) {
                // Keys hold names in lower case, so the pattern is lowered too; fnmatch returns 0
                // for a match.
                if (key.first != kind || fnmatch(ToLower(pattern).c_str(), key.second.c_str(), 0) != 0)
                    continue;
                names.push_back(source.name);
            }
        }
        if (names.size() == before)
            throw ContentError("there is no template or model named \"" + pattern + "\"");
    }
    return names;
}

Bitmap Assemble(const std::vector<Bitmap>& cells, int columns) {
    const glm::ivec2 step = glm::ivec2(cells.front().width, cells.front().height) + kGap;
    const int count = static_cast<int>(cells.size());
    // Ten cells of 200 pixels in 4 columns need (10 + 3) / 4 = 3 rows. The sheet is 4 * 202 - 2 =
    // 806 wide and 3 * 202 - 2 = 604 high, with no gap at the outer edge. There must be at least
    // one cell, and the cells must share the first one's size.
    const glm::ivec2 size =
        step * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns) - kGap;
    Bitmap sheet(size.x, size.y);
    // The gaps and the unused places of the last row keep this colour.
    std::ranges::fill(sheet.pixels, Bitmap::Pixel{0, 0, 0, 255});
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = step * glm::ivec2(i % columns, i / columns);
        for (int y = 0; y < cells[i].height; ++y) {
            std::copy_n(&cells[i].At(0, y), cells[i].width, &sheet.At(corner.x, corner.y + y));
        }
    }
    return sheet;
}

/// Draws the cells of one sheet.
class Studio {
public:
    Studio(ContentFolder& content, const PreviewOptions& options)
        : content_(content),
          options_(options),
          cameraRotation_(AngleAxis(options.pitch, kRight)),
          window_({.size = options.size, .hidden = true}),
          renderer_(window_) {}

    void DrawScene() {
        Stage stage(content_, options_.size);
        stage.ShowScene(options_.scene);
        Shoot(stage);
        const RenderStats& stats = renderer_.Stats();
        fmt::print("{}: {} triangles, {} draw calls\n", options_.scene, stats.triangles, stats.drawCalls);
    }

    void DrawLayout(const std::string& name) {
        Stage stage(content_, options_.size);
        stage.SetLanguage(options_.chinese);
        if (!options_.scene.empty()) stage.ShowScene(options_.scene);
        SceneObject& layout = stage.ShowLayout(name);
        // Edits come before the clip and the first picture, so each picture shows them.
        for (const std::string& edit : options_.edits) stage.Edit(layout, edit);
        if (!options_.clip.empty()) stage.PlayClip(layout, options_.clip);
        Shoot(stage);
        // Asked after the shooting, so it tells how the texts fit at the last of the times.
        for (const Text* text : layout.GetAllInChildren<Text>()) {
            if (!text->Layout().fits) fmt::print("{}: the text does not fit\n", text->Object().Path());
        }
    }

    void DrawSubject(const std::string& name) {
        // The report must come before the subject's pictures, since it works out their place from
        // the number of cells so far.
        Report(name);
        for (const float yaw : options_.yaws) {
            Bounds seen, placed;
            for (const Vec3& point : Rehearse(name, yaw).points) {
                // Undoing the camera's rotation gives the box as the camera sees it, which sets
                // distance and centre. The unrotated box is kept for the floor, which lies in the
                // world.
                seen.Add(glm::conjugate(cameraRotation_) * point);
                placed.Add(point);
            }
            // The rehearsal has played its own stage to the last time, so the pictures need a new
            // one.
            Stage stage(content_, options_.size);
            Show(stage, name, yaw);
            // The centre was measured along the camera's axes and is turned back into the world
            // here.
            stage.Dress(cameraRotation_ * seen.Centre(), cameraRotation_, DistanceToFit(seen.Size()),
                        kFieldOfView, FloorUnder(placed));
            Shoot(stage);
        }
    }

    std::vector<Bitmap> cells;

private:
    void Show(Stage& stage, const std::string& name, float yaw) {
        SceneObject& subject = stage.ShowSubject(name, yaw);
        if (!options_.clip.empty()) missingParts_ = stage.PlayClip(subject, options_.clip);
    }

    /// Plays it through unseen, to find the room that it takes at any of the times.
    Stage::Survey Rehearse(const std::string& name, float yaw) {
        Stage stage(content_, options_.size);
        Show(stage, name, yaw);
        Stage::Survey all;
        for (const double time : options_.times) {
            stage.AdvanceTo(time);
            const Stage::Survey now = stage.Measure(cameraRotation_);
            // Points are joined over the times, so one camera position serves the whole strip,
            // while the counts keep their highest value.
            all.points.insert(all.points.end(), now.points.begin(), now.points.end());
            all.triangles = std::max(all.triangles, now.triangles);
            all.meshes = std::max(all.meshes, now.meshes);
        }
        // A subject with nothing to measure gets one point at the origin, so the boxes built from
        // the result are never inside out.
        if (all.points.empty()) all.points.emplace_back(0);
        return all;
    }

    void Report(const std::string& name) {
        // The fixed angle keeps the reported size independent of the yaws chosen for the pictures.
        const Stage::Survey survey = Rehearse(name, 180);
        Bounds bounds;
        for (const Vec3& point : survey.points) bounds.Add(point);
        // With 5 cells drawn and 4 columns, quotient and remainder are both 1, which prints as row
        // 2 column 2.
        const auto place = std::div(static_cast<int>(cells.size()), options_.columns);
        fmt::print(
            "row {} column {}: {}, {} triangles, {} meshes, {:.2f} x {:.2f} x {:.2f}, lowest y {:.2f}\n",
            place.quot + 1, place.rem + 1, name, survey.triangles, survey.meshes, bounds.Size().x,
            bounds.Size().y, bounds.Size().z, bounds.low.y);
        for (const std::string& path : missingParts_) fmt::print("    it has no \"{}\" for the clip\n", path);
    }

    /// What dips a little is meant to be sunk in; what hangs far below its origin is a limb.
    static float FloorUnder(const Bounds& bounds) {
        // For a subject 3 high the limit is -1: a lowest point of -0.5 leaves the floor at 0, and
        // one of -1.5 moves the floor down to it.
        return bounds.low.y < -bounds.Size().y / 3 ? bounds.low.y : 0;
    }

    float DistanceToFit(const Vec3& size) const {
        const float aspect = static_cast<float>(options_.size.x) / static_cast<float>(options_.size.y);
        // Dividing the width by the aspect turns it into the picture height that it needs, so the
        // larger demand wins. The 0.1 keeps the camera off a subject without size.
        const float fitted = std::max({size.y, size.x / aspect, 0.1f}) * kMargin;
        // A given span is the width to show, and it replaces the fitted size, margin included.
        const float height = options_.span > 0 ? options_.span / aspect : fitted;
        // Half the height over the tangent of half the angle: a height of 2.4 at 18 degrees gives
        // 1.2 / 0.158, about 7.6.
        return height / 2 / std::tan(glm::radians(kFieldOfView / 2));
    }

    void Shoot(Stage& stage) {
        // One stage runs through the times in order, which is why they are sorted before the
        // studio is made.
        for (const double time : options_.times) {
            stage.AdvanceTo(time);
            renderer_.Draw();
            cells.push_back(renderer_.Capture());
        }
    }

    ContentFolder& content_;
    const PreviewOptions& options_;
    Quat cameraRotation_;
    // Must stay declared before the renderer, which is built from it and has to be destroyed
    // first.
    GlWindow window_;
    Renderer renderer_;
    std::set<std::string> missingParts_;  // of the last subject
};

std::vector<double> DefaultTimes(ContentFolder& content, const std::string& clipName) {
    if (clipName.empty()) return {0};
    const auto clip = content.Require<Clip>(clipName);
    // A loop's end would only repeat its start.
    const int steps = clip->loop ? kClipFrames : kClipFrames - 1;
    std::vector<double> times;
    // For a clip of one second, a loop gives 0, 0.125 up to 0.875; any other clip gives 0, 1/7 up
    // to 1.
    for (int i = 0; i < kClipFrames; ++i) times.push_back(double{clip->length} * i / steps);
    return times;
}

void PickLayout(PreviewOptions& options) {
    const bool screens = !options.scene.empty() || !options.layouts.empty();
    // A strip is the run of cells that belongs together: the times, and for subjects those times
    // for each yaw.
    const int strip = static_cast<int>(options.times.size() * (screens ? 1 : options.yaws.size()));
    const int count = strip * std::max(1, static_cast<int>(options.subjects.size() + options.layouts.size()));
    // Whole strips to a row, in a sheet that is a little wider than high.
    const int strips = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 1.5))) / strip);
    if (options.columns == 0) options.columns = std::min(count, strips * strip);
    if (options.size.x != 0) return;
    // Needs the columns settled above: 5 give cells of 320 pixels, 8 give 200, and 2 would give
    // 800 but are held to 520.
    const int cell = std::clamp(kSheetWidth / options.columns, kSmallestCell, kLargestCell);
    options.size = screens ? GlWindow::Settings().size : glm::ivec2(cell);
}

}  // namespace

Bitmap DrawPreview(PreviewOptions options) {
    ContentFolder content(options.content);
    options.subjects = ExpandPatterns(content, options.subjects);
    options.layouts = ExpandPatterns(content, options.layouts);
    // Must precede the general default, which would picture a layout without a clip at time 0,
    // before it has popped in.
    if (options.times.empty() && options.clip.empty() && !options.layouts.empty()) options.times = {kSettled};
    if (options.times.empty()) options.times = DefaultTimes(content, options.clip);
    std::ranges::sort(options.times);
    // Counts the times and the expanded names, so both must be final by now.
    PickLayout(options);

    // The studio keeps a reference to the options, so nothing may change them from here on.
    Studio studio(content, options);
    // With layouts, the scene serves as the background of each and gets no picture of its own.
    if (!options.scene.empty() && options.layouts.empty()) studio.DrawScene();
    for (const std::string& name : options.layouts) studio.DrawLayout(name);
    for (const std::string& name : options.subjects) studio.DrawSubject(name);
    return Assemble(studio.cells, options.columns);
}
