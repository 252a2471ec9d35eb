/*
 * Turns the model's CellFormat plus an optional built-in number format into libxlsxwriter formats.
 * Get looks for an earlier request equal in both, and otherwise has make build a new library
 * format, so repeated looks share one handle. make applies fill, font, alignment, borders and
 * number format, mapping Excel's constants to the library's through small switch helpers. Settings
 * left at their standard values are not touched, so the library's defaults stand.
 */
#include "XlsxFormats.h"

#include "Palette.h"

#include <QByteArray>
#include <algorithm>

namespace excel {

namespace {

// Ties a border index to the library's style and colour setters for that side, so setEdges can
// loop over the four sides.
struct Edge {
    int index;
    void (*setStyle)(lxw_format*, uint8_t);
    void (*setColour)(lxw_format*, lxw_color_t);
};

const Edge Edges[] = {
    {xl::EdgeLeft, format_set_left, format_set_left_color},
    {xl::EdgeTop, format_set_top, format_set_top_color},
    {xl::EdgeBottom, format_set_bottom, format_set_bottom_color},
    {xl::EdgeRight, format_set_right, format_set_right_color},
};

// The library reads 0 as "no colour", so black has its own value.
lxw_color_t colour(int colorIndex)
{
    const std::uint32_t rgb = Palette::Rgb(colorIndex);
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// Only continuous lines are drawn; any other line style leaves that side without a border.
bool drawn(const BorderLine& line)
{
    return line.lineStyle == xl::Continuous;
}

uint8_t lineStyle(const BorderLine& line)
{
    // Any weight other than hairline, medium or thick, thin included, becomes a thin line.
    switch (line.weight) {
    case xl::Hairline:
        return LXW_BORDER_HAIR;
    case xl::Medium:
        return LXW_BORDER_MEDIUM;
    case xl::Thick:
        return LXW_BORDER_THICK;
    default:
        return LXW_BORDER_THIN;
    }
}

uint8_t alignment(int horizontalAlignment)
{
    switch (horizontalAlignment) {
    case xl::Left:
        return LXW_ALIGN_LEFT;
    case xl::Center:
        return LXW_ALIGN_CENTER;
    case xl::Right:
        return LXW_ALIGN_RIGHT;
    default:
        return LXW_ALIGN_NONE;
    }
}

uint8_t underline(int style)
{
    switch (style) {
    case xl::UnderlineStyleSingle:
        return LXW_UNDERLINE_SINGLE;
    case xl::UnderlineStyleDouble:
        return LXW_UNDERLINE_DOUBLE;
    case xl::UnderlineStyleSingleAccounting:
        return LXW_UNDERLINE_SINGLE_ACCOUNTING;
    case xl::UnderlineStyleDoubleAccounting:
        return LXW_UNDERLINE_DOUBLE_ACCOUNTING;
    // None and any unknown style give no underline, which setFontEffects then skips.
    default:
        return LXW_UNDERLINE_NONE;
    }
}

void setFontEffects(lxw_format* handle, const CellFormat& format)
{
    if (format.strikethrough)
        format_set_font_strikeout(handle);
    if (format.superscript)
        format_set_font_script(handle, LXW_FONT_SUPERSCRIPT);
    else if (format.subscript)
        format_set_font_script(handle, LXW_FONT_SUBSCRIPT);
    if (format.outlineFont)
        format_set_font_outline(handle);
    if (format.shadow)
        format_set_font_shadow(handle);
    if (underline(format.underline) != LXW_UNDERLINE_NONE)
        format_set_underline(handle, underline(format.underline));
    // A colour index the palette does not contain leaves the font colour unset.
    if (Palette::Contains(format.fontColorIndex))
        format_set_font_color(handle, colour(format.fontColorIndex));
}

void setEdges(lxw_format* handle, const CellFormat& format)
{
    for (const Edge& edge : Edges) {
        const BorderLine& line = format.border(edge.index);
        if (!drawn(line))
            continue;
        edge.setStyle(handle, lineStyle(line));
        if (Palette::Contains(line.colorIndex))
            edge.setColour(handle, colour(line.colorIndex));
    }
}

// The file format has one diagonal style per cell, shared by both directions.
void setDiagonals(lxw_format* handle, const CellFormat& format)
{
    const BorderLine& down = format.border(xl::DiagonalDown);
    const BorderLine& up = format.border(xl::DiagonalUp);
    if (!drawn(down) && !drawn(up))
        return;
    // When both directions are drawn, the down line's weight and colour stand for both.
    const BorderLine& line = drawn(down) ? down : up;
    format_set_diag_type(handle, drawn(down) && drawn(up) ? LXW_DIAGONAL_BORDER_UP_DOWN
                                 : drawn(down)            ? LXW_DIAGONAL_BORDER_DOWN
                                                          : LXW_DIAGONAL_BORDER_UP);
    format_set_diag_border(handle, lineStyle(line));
    if (Palette::Contains(line.colorIndex))
        format_set_diag_color(handle, colour(line.colorIndex));
}

}

XlsxFormats::XlsxFormats(lxw_workbook* workbook) : m_workbook(workbook) {}

lxw_format* XlsxFormats::Get(const CellFormat& format, std::uint8_t numberFormat)
{
    // Null lets the library's default format apply to standard cells; writeValue then writes an
    // empty standard cell not at all.
    if (format.isStandard() && numberFormat == 0)
        return nullptr;
    // A linear search over the looks made so far, compared with CellFormat's operator==, so two
    // looks share a handle only when it finds them equal.
    const auto found = std::find_if(m_made.begin(), m_made.end(), [&](const Made& made) {
        return made.numberFormat == numberFormat && made.format == format;
    });
    if (found != m_made.end())
        return found->handle;
    // Stored with its key so that a later equal request reuses this handle; the library workbook,
    // not this class, owns it.
    m_made.push_back({format, numberFormat, make(format, numberFormat)});
    return m_made.back().handle;
}

lxw_format* XlsxFormats::make(const CellFormat& format, std::uint8_t numberFormat)
{
    lxw_format* handle = workbook_add_format(m_workbook);
    // A fill needs both a palette colour and the solid pattern; a solid pattern with an index
    // outside the palette gives no fill.
    if (Palette::Contains(format.interiorColorIndex) && format.interiorPattern == xl::Solid) {
        format_set_pattern(handle, LXW_PATTERN_SOLID);
        format_set_bg_color(handle, colour(format.interiorColorIndex));
    }
    if (format.bold)
        format_set_bold(handle);
    // A size of zero or less keeps the library's default size.
    if (format.fontSize > 0)
        format_set_font_size(handle, format.fontSize);
    if (!format.fontName.isEmpty())
        format_set_font_name(handle, format.fontName.toUtf8().constData());
    setFontEffects(handle, format);
    if (format.horizontalAlignment != xl::General)
        format_set_align(handle, alignment(format.horizontalAlignment));
    setEdges(handle, format);
    setDiagonals(handle, format);
    // A custom format text takes precedence over the built-in index, so a date cell with its own
    // format keeps that format.
    if (!format.numberFormat.isEmpty())
        format_set_num_format(handle, format.numberFormat.toUtf8().constData());
    else if (numberFormat != 0)
        format_set_num_format_index(handle, numberFormat);
    return handle;
}

}
