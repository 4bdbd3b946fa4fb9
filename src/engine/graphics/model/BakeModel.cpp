/*
 * Bakes a JSON model into mesh bytes by walking its tree of shapes. Bake handles one node: it
 * settles the style, makes the form once per placement and joins the copies, while BakeForm goes
 * back to Bake for groups and to BakeFile for included models. Style and seeds travel down by
 * value, so siblings do not affect each other's style; surfaces travel up. One Baker serves the
 * whole walk, as its shape numbers run on across included files.
 */
#include "engine/graphics/model/BakeModel.h"

#include <fmt/core.h>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/model/Paint.h"
#include "engine/graphics/model/Placements.h"
#include "engine/graphics/model/Shapes.h"

namespace engine {
namespace {

// Three corners each make 63000, below the 65536 that 16 bits can tell apart.
constexpr size_t kMostTriangles = 21000;  // their corners can be counted in 16 bits
constexpr int kDeepestInclusion = 8;
constexpr float kUsualSmoothAngle = 65;

/// What a group hands down to its shapes.
struct Style {
    Palette palette;
    float smoothAngle = 0;
    int inclusions = 0;
};

/// Walks the shapes of one model and of those that it includes.
class Baker {
public:
    explicit Baker(const ContentFolder& folder) : folder_(folder) {}

    Surface BakeFile(const Source& source, const Style& style, uint64_t seed) {
        const JsonDocument document(source.file, CompileJson(source));
        const FieldContext context{document};
        return Bake(Field(context), style, seed);
    }

private:
    Surface Bake(const Field& shape, Style style, uint64_t seed) {
        Fields fields(shape);
        if (const auto palette = fields.Take("palette")) style.palette = style.palette.With(*palette);
        // A number is an angle, true stands for 65 and false for 0.
        if (const auto smooth = fields.Take("smooth")) {
            style.smoothAngle =
                smooth->IsNumber() ? smooth->As<float>() : kUsualSmoothAngle * smooth->As<bool>();
        }
        // Added to the seed from above, so it reshuffles this shape and those below it, whose
        // seeds are drawn from this generator.
        if (const auto ownSeed = fields.Take("seed")) seed += ownSeed->As<int>();
        RandomGenerator random(seed);

        Surface all;
        for (const Mat4& placement : ReadPlacements(fields, random)) {
            // Each copy is made afresh, so that no two have the same jitter.
            Surface copy = BakeCopy(fields, style, random);
            copy.Transform(placement);
            Join(all, copy, fields);
        }
        // Reflects the joined copies across x = 0 and keeps both halves, so 12000 triangles become
        // 24000 and fail.
        if (fields.ValueOr("mirror", false)) {
            Surface image = all;
            image.Transform(Compose(Vec3(0), kNoRotation, {-1, 1, 1}));
            Join(all, image, fields);
        }
        if (!fields.ValueOr("bottom", true)) all.RemoveBottom();
        fields.RefuseUnknown();
        return all;
    }

    // Paint runs after jitter and standing have moved the corners, but before the placement, so a
    // gradient follows the copy's own axes however it is turned.
    Surface BakeCopy(Fields& fields, const Style& style, RandomGenerator& random) {
        Surface surface = BakeForm(fields, style, random);
        if (const auto jitter = fields.Take("jitter")) surface.Jitter(jitter->As<Vec3>(), random.Next());
        if (fields.ValueOr("stand", false)) surface.Stand();
        Paint(surface, fields, style.palette, random);
        if (fields.ValueOr("twoSided", false)) surface.AddBackFaces();
        return surface;
    }

    Surface BakeForm(Fields& fields, const Style& style, RandomGenerator& random) {
        if (const auto shapes = fields.Take("shapes")) return BakeGroup(*shapes, fields, style, random);
        if (const auto name = fields.Take("model")) return BakeIncluded(*name, fields, style, random.Next());
        // A file that holds only a palette has no shape at all.
        Surface surface = MakeShape(fields).value_or(Surface());
        // Counts per copy, so the faces of two copies never share a number.
        ++lastShape_;
        for (Face& face : surface.faces) {
            face.smoothAngle = style.smoothAngle;
            face.shape = lastShape_;
        }
        return surface;
    }

    Surface BakeGroup(const Field& shapes, const Fields& group, const Style& style, RandomGenerator& random) {
        Surface all;
        // Seeds are drawn in turn, so a shape put in the middle changes the look of those after
        // it.
        const auto add = [&](const Field& shape) { Join(all, Bake(shape, style, random.Next()), group); };
        if (shapes.IsObject()) {
            for (const auto& member : shapes.Members()) add(member.second);
        } else {
            for (const Field& shape : shapes.Elements()) add(shape);
        }
        return all;
    }

    Surface BakeIncluded(const Field& name, Fields& fields, Style style, uint64_t seed) {
        const Source* source = folder_.FindSource(Mesh::kKind, name.As<std::string>());
        if (!source) name.Fail(AssetSource::DescribeMissing(Mesh::kKind, name.As<std::string>()));
        // Counts depth, not uses: a model may be included many times side by side, but a ninth
        // level fails.
        if (++style.inclusions > kDeepestInclusion) name.Fail("the models include each other in a circle");
        const auto palette = fields.Take("palette");
        // Bake has already laid these entries over the style's palette, so Fixed finds each name
        // there. Without them the included model starts with no names from outside.
        style.palette = palette ? style.palette.Fixed(*palette) : Palette();
        return BakeFile(*source, style, seed);
    }

    static void Join(Surface& all, const Surface& more, const Fields& place) {
        all.Append(more);
        // Checked at each join, so a runaway model stops early instead of filling memory first.
        if (all.faces.size() > kMostTriangles)
            place.Fail(fmt::format("more than {} triangles", kMostTriangles));
    }

    const ContentFolder& folder_;
    int lastShape_ = 0;
};

}  // namespace

std::string BakeModel(const Source& source) {
    return Baker(*source.folder).BakeFile(source, {}, 0).Encode();
}

}  // namespace engine
