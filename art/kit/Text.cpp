/*
 * Turns text into cairo outlines and paints it in layers. The drawing calls measure the ink first,
 * then position the pen from that box, so text is centred by its visible shape and not by its
 * advance or baseline. Measuring and path building set the font through one helper, inside a
 * save/restore, which keeps their results consistent and leaves the caller's font alone. The
 * loaded faces are the only state shared between calls.
 */
#include "kit/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <mutex>

namespace art {

namespace {

struct LoadedFont {
    std::once_flag once;
    cairo_font_face_t* face = nullptr;
};

// Each font gets its own FreeType library, so faces never share a library across threads;
// cairo serialises use of each face itself. Held for the life of the process.
cairo_font_face_t* load(const char* path) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, path, 0, &face) != 0) {
        std::fprintf(stderr, "art: cannot load font %s\n", path);
        return nullptr;
    }
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

const char* pathOf(Font font) {
    return font == Font::Script ? ART_SCRIPT_FONT : ART_FELT_FONT;
}

// Changes cr's font state, so callers wrap it in save/restore. With no face loaded, cr keeps its
// current font and only size and options change.
void setFont(cairo_t* cr, Font font, double size) {
    cairo_font_face_t* face = fontFace(font);
    if (face) cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    // Outlines only, no hinting: identical paths at any size and on any machine.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

}  // namespace

cairo_font_face_t* fontFace(Font font) {
    static LoadedFont fonts[2];
    LoadedFont& f = fonts[font == Font::Script ? 0 : 1];
    // A failed load also counts as done: nullptr is kept, later calls return it without retrying,
    // and the message is printed once.
    std::call_once(f.once, [&] { f.face = load(pathOf(font)); });
    return f.face;
}

TextInk measureText(cairo_t* cr, Font font, const std::string& text, double size) {
    cairo_save(cr);
    setFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    return {e.width, e.height, e.x_bearing, e.y_bearing};
}

double fitTextSize(cairo_t* cr, Font font, const std::string& text, double size, double maxWidth) {
    TextInk ink = measureText(cr, font, text, size);
    // Ink width grows in proportion to size because metric hinting is off, so one division is
    // enough: 400 wide at size 80 with maxWidth 300 gives 60. Text without ink keeps its size and
    // never divides by zero.
    return ink.width > maxWidth && ink.width > 0 ? size * maxWidth / ink.width : size;
}

void textPathCentred(cairo_t* cr, Font font, const std::string& text, double size, double cx,
                     double cy) {
    TextInk ink = measureText(cr, font, text, size);
    cairo_save(cr);
    setFont(cr, font, size);
    // Subtracting the bearings moves the pen so the ink is centred: with width 100, left 4 and cx
    // 384 the pen starts at 330 and the ink spans 334 to 434.
    cairo_move_to(cr, cx - ink.width / 2 - ink.left, cy - ink.height / 2 - ink.top);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);  // the path survives save/restore
}

void drawFancyText(cairo_t* cr, Font font, const std::string& text, double size, double cx,
                   double cy, const TextStyle& s) {
    TextInk ink = measureText(cr, font, text, size);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (s.shadow > 0) {
        cairo_new_path(cr);
        textPathCentred(cr, font, text, size, cx, cy + size * 0.06);
        setColor(cr, pal::plum, s.shadow);
        cairo_set_line_width(cr, size * (s.rimWidth + 0.04));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    textPathCentred(cr, font, text, size, cx, cy);
    // The wider line goes first and the rim covers its middle. At size 100 and rimWidth 0.14 the
    // strokes are 17 and 14 wide, leaving 1.5 of line visible outside the rim.
    cairo_set_line_width(cr, size * s.rimWidth + size * 0.03);
    setColor(cr, s.line, 0.85);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * s.rimWidth);
    setColor(cr, s.rim);
    cairo_stroke_preserve(cr);
    double top = cy - ink.height / 2, bottom = cy + ink.height / 2;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, s.top.r, s.top.g, s.top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, s.bottom.r, s.bottom.g, s.bottom.b);
    cairo_set_source(cr, p);
    // Filling after the strokes hides their inner halves; the path is kept for the clip below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // Gloss on the upper half of the letters.
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, cy);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    // Deliberately larger than the ink, since the clip trims it to the letters; it ends at cy,
    // where the gloss has faded to nothing.
    cairo_rectangle(cr, cx - ink.width, top - size, ink.width * 2, cy - top + size);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace art
