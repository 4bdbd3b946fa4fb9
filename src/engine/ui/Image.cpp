/*
 * Paints a sprite or a plain colour into a rectangle, whole or cut down to a fill amount. Paint
 * leaves early when nothing would show, then goes to PaintFilled for a partial fill or straight to
 * PaintCut. PaintFilled turns the amount into cuts, and PaintCut picks between a plain colour, one
 * stretched picture and the nine pieces of PaintSliced, passing the same cuts to each draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Painter.h"

namespace engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fill", fill);
    fields("keepAspect", keepAspect);
    fields("sliceScale", sliceScale);
    if (const auto amount = fields.Take("fillAmount")) SetFillAmount(amount->As<float>());
}

void Image::Paint(Painter& painter, const Area& room) const {
    if (color.a <= 0 || fillAmount_ <= 0 || room.IsEmpty() || !painter.IsInView(room)) return;
    Area area = room;
    if (keepAspect && sprite && !sprite->IsSliced()) {
        const Vec2 fit = room.Size() / sprite->Size();
        // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 room gets scale 2 and covers
        // 200 by 100.
        const Vec2 reach = sprite->Size() * std::min(fit.x, fit.y) * 0.5f;
        area = {room.Centre() - reach, room.Centre() + reach};
    }
    fillAmount_ < 1 ? PaintFilled(painter, area) : PaintCut(painter, area, {});
}

void Image::PaintFilled(Painter& painter, Area area) const {
    if (fill == FillMethod::Radial) {
        // Half by half, since cuts only leave convex shapes.
        const float angle = 2 * kPi * fillAmount_;
        // At 0.25 the angle is a quarter turn and the normal (0, 1), which with the right half
        // leaves the top right quarter.
        const Cut hand{area.Centre(), {-std::cos(angle), std::sin(angle)}};
        const Cut right{area.Centre(), {1, 0}}, left{area.Centre(), {-1, 0}};
        if (fillAmount_ <= 0.5f) return PaintCut(painter, area, std::array{right, hand});
        PaintCut(painter, area, std::array{right});
        return PaintCut(painter, area, std::array{left, hand});
    }
    const int axis = fill == FillMethod::Horizontal ? 0 : 1;
    Cut end{area.At(Vec2(fillAmount_)), {0, 0}};
    end.normal[axis] = -1;
    if (sprite && sprite->Slices().Sum()[axis] > 0) {
        // A bar keeps its rounded end for as long as there is room for both ends.
        const float ends = sprite->Slices().Sum()[axis] * BorderScale(area.Size());
        // With ends of 40 in a width of 200, a fill of 0.5 shrinks the area to 100 and the end
        // border moves along; at 0.1 the area stops at 40 and the cut at 20 trims it.
        area.max[axis] = std::max(end.point[axis], area.min[axis] + ends);
    }
    PaintCut(painter, area, std::array{end});
}

void Image::PaintCut(Painter& painter, const Area& area, std::span<const Cut> cuts) const {
    if (!sprite) return painter.Draw(area, painter.PlainPicture(), color, cuts);
    if (sprite->IsSliced()) return PaintSliced(painter, area, cuts);
    const Vec2 stretch = area.Size() / sprite->Size();
    painter.Draw(area, painter.PictureOf(sprite, std::max(stretch.x, stretch.y)), color, cuts);
}

float Image::BorderScale(Vec2 size) const {
    const Vec2 borders = sprite->Slices().Sum();
    // A sprite that stretches one way only is scaled as a whole to fit the other way.
    const int rigid = borders.x == 0 ? 0 : 1;
    const float wanted = borders[rigid] == 0 ? size[rigid] / sprite->Size()[rigid] : sliceScale;
    // Keeps opposite borders from overlapping: borders of 40 in all get at most 0.75 in a width of
    // 30. The floor of 1 avoids dividing by zero.
    const Vec2 most = size / glm::max(borders, 1.0f);
    return std::min({wanted, most.x, most.y});
}

void Image::PaintSliced(Painter& painter, const Area& area, std::span<const Cut> cuts) const {
    const float scale = BorderScale(area.Size());
    const Borders& slices = sprite->Slices();
    const Area picture = painter.PictureOf(sprite, scale);
    // Corners keep the scaled border size while the pieces between them stretch.
    const Vec2 lines[] = {area.min, area.min + slices.low * scale, area.max - slices.high * scale, area.max};
    const Vec2 pictureLines[] = {picture.min, picture.At(slices.low / sprite->Size()),
                                 picture.At(1.0f - slices.high / sprite->Size()), picture.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto piece = [&](const Vec2* at) {
                return Area{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            painter.Draw(piece(lines), piece(pictureLines), color, cuts);
        }
    }
}

}  // namespace engine
