#pragma once
// The four cross-sections, one row each: the key of the shape in the coefficient table, the
// words the window paints, speaks and a quote writes for it, and the size boxes it requires.
// The flat bar alone has two sizes, a width and a thickness; the others are read twice.

#include "types.h"

#include <array>
#include <string_view>

namespace agirlik {

// A box the calculation requires, by the field its warnings name and the warnings' texts.
struct RequiredBox {
    Field field = Field::None; // None: the shape has no such box
    std::string_view missing;  // the text is empty
    std::string_view invalid;  // the text is no number
};

struct ShapeRow {
    Shape shape;
    std::string_view key;       // in the coefficient table (the "ı" of "altıgen" is U+0131)
    std::string_view title;     // painted in the panel's shape cell
    std::string_view quoteName; // a quote's first word for the shape
    std::string_view sizeHead;  // painted over the first size box, d1 to d4
    RequiredBox size;
    std::string_view thicknessHead = {}; // painted over the second size box, d5
    RequiredBox thickness = {};

    constexpr bool hasThickness() const { return thickness.field != Field::None; }
};

// clang-format off
inline constexpr std::array<ShapeRow, 4> kShapeRows{{
    {.shape = Shape::Round, .key = "yuvarlak", .title = "Yuvarlak", .quoteName = "Yuvarlak",
     .sizeHead = "Yuvarlak mm",
     .size = {Field::Size, "Lütfen yuvarlak değerini giriniz!",
              "Lütfen geçerli bir yuvarlak değeri giriniz!"}},
    {.shape = Shape::Square, .key = "kare", .title = "Kare", .quoteName = "Kare",
     .sizeHead = "Kare mm",
     .size = {Field::Size, "Lütfen kare değerini giriniz!",
              "Lütfen geçerli bir kare değeri giriniz!"}},
    {.shape = Shape::Hexagon, .key = "altıgen", .title = "Altıgen", .quoteName = "Altıgen",
     .sizeHead = "Altıgen mm",
     .size = {Field::Size, "Lütfen altıgen değerini giriniz!",
              "Lütfen geçerli bir altıgen değeri giriniz!"}},
    {.shape = Shape::Flat, .key = "lama", .title = "Lama , Sac", .quoteName = "Lama",
     .sizeHead = "Genişlik mm",
     .size = {Field::Width, "Lütfen genişlik değerini giriniz!",
              "Lütfen geçerli bir genişlik değeri giriniz!"},
     .thicknessHead = "Kalınlık mm",
     .thickness = {Field::Thickness, "Lütfen kalınlık değerini giriniz!",
                   "Lütfen geçerli bir kalınlık değeri giriniz!"}},
}};
// clang-format on

constexpr const ShapeRow& shapeRow(Shape shape)
{
    return kShapeRows[static_cast<std::size_t>(panelNumber(shape) - 1)];
}

static_assert([] {
    for (std::size_t i = 0; i < kShapeRows.size(); ++i)
        if (kShapeRows[i].shape != kShapes[i])
            return false;
    return true;
}());

} // namespace agirlik
