#pragma once
// A panel's inputs in tab order, in one table: from it a panel makes its controls (named,
// spoken, placed and filtered), its tab order, the inputs its warnings lead to and the texts
// its calculation reads, and the tests take their list of the window's inputs.

#include "hesapla.h"
#include "key_filter.h"
#include "layout.h"
#include "shapes.h"
#include "words.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace agirlik {

// What an input is to the panel, and its index in the panel's inputs.
enum class Input { Stok, Size, Thickness, Miktar, Birim, Fiyat, Testere, Adet };

struct PanelInput {
    Input input = Input::Stok;
    std::string_view name = {}; // before the panel's number: "stok" makes stok1 to stok4
    bool numbered = true;       // d5 is d5 alone
    bool isList = false;        // a drop-down list; otherwise a text box
    CharFilter filter = CharFilter::Decimal;         // a text box's characters
    std::string_view head = {};                      // the painted head it is spoken by ...
    std::string_view ShapeRow::*shapeHead = nullptr; // ... or its shape's own
    layout::Rect layout::PanelLayout::*place = nullptr;
    std::array<Field, 2> warnings = {Field::None, Field::None}; // the warnings that lead here
    bool secondSize = false;                      // only a shape with a thickness has it
    std::string PanelTexts::*text = nullptr;      // where a box's text goes for the calculation
    std::int16_t PanelTexts::*position = nullptr; // ... or a list's position
};

// clang-format off
inline constexpr std::array<PanelInput, 8> kPanelInputs{{
    {.input = Input::Stok, .name = "stok", .isList = true, .head = kHeadMaterial,
     .place = &layout::PanelLayout::stok, .position = &PanelTexts::material},
    {.input = Input::Size, .name = "d", .shapeHead = &ShapeRow::sizeHead,
     .place = &layout::PanelLayout::size, .warnings = {Field::Size, Field::Width},
     .text = &PanelTexts::size},
    {.input = Input::Thickness, .name = "d5", .numbered = false,
     .shapeHead = &ShapeRow::thicknessHead, .place = &layout::PanelLayout::thickness,
     .warnings = {Field::Thickness, Field::None}, .secondSize = true,
     .text = &PanelTexts::thickness},
    {.input = Input::Miktar, .name = "miktar", .head = kHeadLength,
     .place = &layout::PanelLayout::miktar, .warnings = {Field::Length, Field::None},
     .text = &PanelTexts::length},
    {.input = Input::Birim, .name = "birim", .isList = true, .head = kHeadUnit,
     .place = &layout::PanelLayout::birim, .position = &PanelTexts::unit},
    {.input = Input::Fiyat, .name = "fiyat", .head = kHeadPrice,
     .place = &layout::PanelLayout::fiyat, .warnings = {Field::Price, Field::None},
     .text = &PanelTexts::price},
    {.input = Input::Testere, .name = "testere", .isList = true, .head = kHeadBlade,
     .place = &layout::PanelLayout::testere, .position = &PanelTexts::blade},
    {.input = Input::Adet, .name = "adet", .filter = CharFilter::WholeNumber,
     .head = kHeadCount, .place = &layout::PanelLayout::adet,
     .warnings = {Field::Count, Field::None},
     .text = &PanelTexts::count},
}};
// clang-format on

// Whether the panel has the input: d5 is the flat panel's alone.
constexpr bool hasInput(const layout::PanelLayout& panel, const PanelInput& row)
{
    return !row.secondSize || shapeRow(panel.shape).hasThickness();
}

// The input's control name on the panel: "stok1", "d4", "d5".
inline std::string inputName(const layout::PanelLayout& panel, const PanelInput& row)
{
    std::string name(row.name);
    if (row.numbered)
        name += std::to_string(panelNumber(panel.shape));
    return name;
}

// The painted head the input is spoken by: "Stok Kodu", "Yuvarlak mm".
constexpr std::string_view inputHead(const layout::PanelLayout& panel, const PanelInput& row)
{
    return row.shapeHead ? shapeRow(panel.shape).*row.shapeHead : row.head;
}

} // namespace agirlik
