// The particle definitions and their textures. Each file is written in the particle property
// list format (an XML plist dictionary); textures are white or near white so the start and
// finish colours of each system tint them. "steam (4).plist" carries its texture inside the
// file (a gzip of the PNG, base64) as well as naming it; the others name a PNG beside them.
//
// Angles are degrees counter-clockwise from +x (90 is up, 270 down), lengths in points,
// times in seconds, gravity in points per second squared with +y up, as in the game's space.
#include <cairo.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "kit/Asset.h"
#include "kit/Draw.h"

namespace {

using namespace art;

constexpr double kPi = 3.14159265358979323846;

// ---- textures --------------------------------------------------------------------------------

void drawDrop(cairo_t* cr) {  // 32 x 32: a falling water drop, white with a bright core
    // The outline runs clockwise from the tip at the top and back to it. The tip lies 18 pixels
    // above the centre of the gradient's outer circle, whose radius is 13; cairo pads a gradient
    // past its last stop, so the tip takes that stop's bluish tone.
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 2);
    cairo_curve_to(cr, 20, 10, 27, 16, 27, 21);
    cairo_curve_to(cr, 27, 27, 22, 30, 16, 30);
    cairo_curve_to(cr, 10, 30, 5, 27, 5, 21);
    cairo_curve_to(cr, 5, 16, 12, 10, 16, 2);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(13, 19, 1, 16, 20, 13);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.93, 1, 0.75);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    ellipsePath(cr, 12, 18, 2.5, 4);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void drawPuff(cairo_t* cr) {  // 64 x 64: a soft round puff of steam
    // Alpha reaches 0 at radius 31, one pixel inside the 64 pixel square, and stays 0 beyond it.
    // That is why the whole surface can be painted without a path and still show no square edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 0, 32, 32, 31);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void drawTwinkle(cairo_t* cr) { sparkle(cr, 24, 24, 46, pal::white); }  // 48 x 48

void drawStarTex(cairo_t* cr) {  // 48 x 48: a plump five-pointed star
    starPath(cr, 24, 25, 22, 11, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 3);
    // The preserved path is filled next in the same white. The round-joined stroke adds 1.5 pixels
    // outside the outline and blunts the points, so keep that margin free when changing the size.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    starPath(cr, 24, 25, 12, 6, 5);
    setColor(cr, hex(0xfff6e0));
    cairo_fill(cr);
}

// One square texture. The name is both the file name in the asset list and the key that texture()
// looks up, and draw works in a space of size x size pixels.
struct Texture {
    const char* name;
    int size;
    void (*draw)(cairo_t*);
};

// A row added here is exported by addParticleTextures() and can also be embedded in a definition.
// An emitter's texture field must repeat the name exactly.
const Texture kTextures[] = {
    {"particle_drop.png", 32, drawDrop},
    {"particle_puff.png", 64, drawPuff},
    {"particle_twinkle.png", 48, drawTwinkle},
    {"particle_star.png", 48, drawStarTex},
};

const Texture& texture(const std::string& name) {
    // A linear search that throws on an unknown name. plist() comes here only for an embedding
    // emitter, so the names of the others have to be kept in step with the table by hand.
    for (const Texture& t : kTextures)
        if (name == t.name) return t;
    throw std::runtime_error("no particle texture " + name);
}

// ---- embedding -----------------------------------------------------------------------------

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    // Cairo hands over the PNG in consecutive pieces, so each is appended to the string behind
    // closure, which must be a std::string.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string renderPng(const Texture& t) {
    // A new ARGB32 surface starts fully transparent, so whatever the draw function leaves
    // untouched stays clear in the PNG.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.size, t.size);
    cairo_t* cr = cairo_create(s);
    t.draw(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(s, appendPng, &png);
    cairo_surface_destroy(s);
    return png;
}

// gzip with zlib's own header (modification time 0), so the bytes never change.
std::string gzip(const std::string& in) {
    z_stream z{};
    // Window bits 15 is the largest window, and adding 16 asks zlib for a gzip wrapper instead of
    // its own. The first 9 is the compression level, the second the memory level.
    if (deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflate() is called just once, with Z_FINISH, so the buffer must hold the whole result from
    // the start. deflateBound() gives the worst case for this input, and the resize below cuts the
    // string to the bytes really written.
    std::string out(deflateBound(&z, in.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Checked after deflateEnd(), so that throwing does not leak zlib's state.
    if (rc != Z_STREAM_END) throw std::runtime_error("gzip failed");
    return out;
}

std::string base64(const std::string& in) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Three bytes make one 24-bit number, read out as four 6-bit digits. Writing the test as i + 2
    // < size avoids the unsigned wrap that size - 2 would give for inputs shorter than two bytes.
    // The unsigned char casts keep bytes above 127 from turning negative.
    for (; i + 2 < in.size(); i += 3) {
        unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        out += k[v >> 18], out += k[(v >> 12) & 63], out += k[(v >> 6) & 63], out += k[v & 63];
    }
    // One byte left over: 0x4D becomes 0x4D0000, whose top digits are 19 and 16, giving "TQ==".
    // With two left, three digits and one "=" follow; with none, including empty input, nothing is
    // added.
    if (i + 1 == in.size()) {
        unsigned v = (unsigned char)in[i] << 16;
        out += k[v >> 18], out += k[(v >> 12) & 63], out += "==";
    } else if (i + 2 == in.size()) {
        unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
        out += k[v >> 18], out += k[(v >> 12) & 63], out += k[(v >> 6) & 63], out += '=';
    }
    return out;
}

// ---- definitions --------------------------------------------------------------------------

struct Emitter {
    // A duration of -1 means the emitter never stops by itself; the two bursts below set seconds
    // instead.
    double maxParticles = 100, duration = -1;
    int emitterType = 0;  // 0 gravity, 1 radius
    // A variance spreads particles to both sides of its base value: angle 250 with variance 14
    // gives 236 to 264.
    double angle = 90, angleVariance = 0;
    double speed = 100, speedVariance = 0;
    double gravityx = 0, gravityy = 0;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;
    double particleLifespan = 1, particleLifespanVariance = 0;
    // Colours are red, green, blue, alpha as fractions of 1. The default finish has alpha 0, so a
    // particle fades out unless a maker sets another finish.
    double start[4] = {1, 1, 1, 1}, startVar[4] = {0, 0, 0, 0};
    double finish[4] = {1, 1, 1, 0}, finishVar[4] = {0, 0, 0, 0};
    // The makers below keep each size variance smaller than its size, and each lifespan variance
    // smaller than its lifespan, so no particle gets a negative size or life. Keep to that when
    // tuning.
    double startParticleSize = 32, startParticleSizeVariance = 0;
    double finishParticleSize = 32, finishParticleSizeVariance = 0;
    double sourcePositionVariancex = 0, sourcePositionVariancey = 0;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    // These shape the radius type (emitterType 1); the gravity type moves by speed, gravity and
    // the accelerations instead.
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0,
           rotatePerSecondVariance = 0;
    int blendFuncSource = 770, blendFuncDestination = 771;  // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
    std::string texture;
    bool embed = false;
};

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    // "%.4f" always prints a point, which stops the trimming: "100.0000" shrinks to "100." and
    // then "100", never to "1".
    std::string s = b;  // trim trailing zeros for readability: "0.5000" -> "0.5"
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 prints as "-0.0000" and trims to "-0", so it is written as
    // plain 0.
    return s == "-0" ? "0" : s;
}

std::string plist(const std::string& configName, const Emitter& e) {
    // The map sorts the real-valued keys whatever the order of the calls below. The integer and
    // string keys are not in it; they are written by hand before and after the loop.
    std::map<std::string, std::string> reals;  // sorted keys, like the editors write
    auto r = [&](const std::string& k, double v) { reals[k] = num(v); };
    r("maxParticles", e.maxParticles);
    r("duration", e.duration);
    r("emitterType", e.emitterType);
    r("angle", e.angle);
    r("angleVariance", e.angleVariance);
    r("speed", e.speed);
    r("speedVariance", e.speedVariance);
    r("gravityx", e.gravityx);
    r("gravityy", e.gravityy);
    r("radialAcceleration", e.radialAcceleration);
    r("radialAccelVariance", e.radialAccelVariance);
    r("tangentialAcceleration", e.tangentialAcceleration);
    r("tangentialAccelVariance", e.tangentialAccelVariance);
    r("particleLifespan", e.particleLifespan);
    r("particleLifespanVariance", e.particleLifespanVariance);
    // The order must match setRgba(), since the index picks both the channel's name and its value,
    // as in "startColorVarianceRed" from startVar[0].
    const char* ch[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        r(std::string("startColor") + ch[i], e.start[i]);
        r(std::string("startColorVariance") + ch[i], e.startVar[i]);
        r(std::string("finishColor") + ch[i], e.finish[i]);
        r(std::string("finishColorVariance") + ch[i], e.finishVar[i]);
    }
    r("startParticleSize", e.startParticleSize);
    r("startParticleSizeVariance", e.startParticleSizeVariance);
    r("finishParticleSize", e.finishParticleSize);
    r("finishParticleSizeVariance", e.finishParticleSizeVariance);
    // Emitter has no base position, so the files all carry 0, 0 and just the spread around it
    // differs.
    r("sourcePositionx", 0);
    r("sourcePositiony", 0);
    r("sourcePositionVariancex", e.sourcePositionVariancex);
    r("sourcePositionVariancey", e.sourcePositionVariancey);
    r("rotationStart", e.rotationStart);
    r("rotationStartVariance", e.rotationStartVariance);
    r("rotationEnd", e.rotationEnd);
    r("rotationEndVariance", e.rotationEndVariance);
    r("maxRadius", e.maxRadius);
    r("maxRadiusVariance", e.maxRadiusVariance);
    r("minRadius", e.minRadius);
    r("rotatePerSecond", e.rotatePerSecond);
    r("rotatePerSecondVariance", e.rotatePerSecondVariance);

    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                    "<plist version=\"1.0\">\n<dict>\n";
    auto key = [&](const std::string& k) { x += "\t<key>" + k + "</key>\n"; };
    key("blendFuncDestination");
    x += "\t<integer>" + std::to_string(e.blendFuncDestination) + "</integer>\n";
    key("blendFuncSource");
    x += "\t<integer>" + std::to_string(e.blendFuncSource) + "</integer>\n";
    key("configName");
    // Strings go in without XML escaping, so config and texture names must not contain & or <.
    x += "\t<string>" + configName + "</string>\n";
    for (const auto& [k, v] : reals) {
        key(k);
        x += "\t<real>" + v + "</real>\n";
    }
    key("textureFileName");
    x += "\t<string>" + e.texture + "</string>\n";
    if (e.embed) {
        key("textureImageData");
        // The texture is drawn afresh by the same function the asset list uses, so the embedded
        // picture follows any change to it. The base64 alphabet needs no XML escaping.
        x += "\t<string>" + base64(gzip(renderPng(texture(e.texture)))) + "</string>\n";
    }
    x += "</dict>\n</plist>\n";
    return x;
}

void setRgba(double* d, double r, double g, double b, double a) { d[0] = r, d[1] = g, d[2] = b, d[3] = a; }

// The bath and spa hand shower: a fan of drops from the shower head, falling down and to the
// left onto the bride, endless while the shower is held.
Emitter handShower() {
    Emitter e;
    e.maxParticles = 160;
    e.angle = 250, e.angleVariance = 14;
    e.speed = 260, e.speedVariance = 60;
    // At the mean values a drop falls about 198 points in its 0.55 s, 134 from its speed and 64
    // from gravity, and drifts about 55 to the left.
    e.gravityx = -40, e.gravityy = -420;
    e.particleLifespan = 0.55, e.particleLifespanVariance = 0.15;
    setRgba(e.start, 0.75, 0.9, 1, 0.95);
    setRgba(e.startVar, 0.1, 0.05, 0, 0.05);
    setRgba(e.finish, 0.65, 0.85, 1, 0.15);
    e.startParticleSize = 18, e.startParticleSizeVariance = 6;
    e.finishParticleSize = 12, e.finishParticleSizeVariance = 4;
    e.sourcePositionVariancex = 14, e.sourcePositionVariancey = 8;
    // Equal start and end angles keep a drop at one tilt instead of spinning it.
    e.rotationStart = -20, e.rotationEnd = -20;
    e.texture = "particle_drop.png";
    return e;
}

// The salon's shower stream: a tighter, longer jet pouring straight down over the hair.
Emitter salonShower() {
    Emitter e;
    e.maxParticles = 220;
    e.angle = 268, e.angleVariance = 6;
    e.speed = 320, e.speedVariance = 50;
    // Over 0.7 s a mean drop falls about 346 points, 224 from speed and 122 from gravity. With
    // gravityx left at 0 the stream drifts less than 10 points sideways.
    e.gravityy = -500;
    e.particleLifespan = 0.7, e.particleLifespanVariance = 0.15;
    setRgba(e.start, 0.7, 0.88, 1, 0.95);
    setRgba(e.startVar, 0.08, 0.05, 0, 0.05);
    setRgba(e.finish, 0.6, 0.82, 1, 0.2);
    e.startParticleSize = 16, e.startParticleSizeVariance = 5;
    e.finishParticleSize = 10, e.finishParticleSizeVariance = 3;
    e.sourcePositionVariancex = 22, e.sourcePositionVariancey = 4;
    e.texture = "particle_drop.png";
    return e;
}

// Facial steam: soft white puffs rising slowly from the steamer, growing and fading.
Emitter steam() {
    Emitter e;
    e.maxParticles = 60;
    e.angle = 90, e.angleVariance = 18;
    e.speed = 70, e.speedVariance = 20;
    // Positive gravity points up here, so the puffs gain speed: about 126 points from speed plus
    // 40 from gravity in 1.8 s. The tangential variance around 0 bends some to one side and some
    // to the other.
    e.gravityy = 25;
    e.tangentialAccelVariance = 20;
    e.particleLifespan = 1.8, e.particleLifespanVariance = 0.5;
    setRgba(e.start, 1, 1, 1, 0.55);
    setRgba(e.startVar, 0, 0, 0, 0.1);
    setRgba(e.finish, 1, 1, 1, 0);
    e.startParticleSize = 40, e.startParticleSizeVariance = 12;
    e.finishParticleSize = 110, e.finishParticleSizeVariance = 25;
    e.sourcePositionVariancex = 18, e.sourcePositionVariancey = 6;
    e.rotationStartVariance = 180, e.rotationEndVariance = 180;
    e.texture = "particle_puff.png";
    // Makes plist() look the texture up and write its picture into the file, so the name above
    // must be a row of kTextures.
    e.embed = true;
    return e;
}

// The cleaning sparkle: a short shower of twinkles over the face around the window centre.
Emitter clean() {
    Emitter e;
    e.maxParticles = 70;
    e.duration = 1.2;
    // A variance of 180 covers the full circle, so twinkles leave in all directions. With no
    // gravity they move in straight lines, and the last are gone about 2.7 s after the start: 1.2
    // emitting plus a longest life of 1.5.
    e.angle = 90, e.angleVariance = 180;
    e.speed = 60, e.speedVariance = 40;
    e.particleLifespan = 1.1, e.particleLifespanVariance = 0.4;
    setRgba(e.start, 1, 1, 0.95, 1);
    setRgba(e.startVar, 0, 0.1, 0.2, 0);
    setRgba(e.finish, 1, 0.85, 0.95, 0);
    e.startParticleSize = 34, e.startParticleSizeVariance = 16;
    e.finishParticleSize = 10, e.finishParticleSizeVariance = 6;
    e.sourcePositionVariancex = 200, e.sourcePositionVariancey = 220;
    e.rotationStartVariance = 45, e.rotationEnd = 180, e.rotationEndVariance = 90;
    e.blendFuncDestination = 1;  // additive: sparkles glow
    e.texture = "particle_twinkle.png";
    return e;
}

// The completion burst: colourful stars thrown up across the whole screen, falling back,
// for a few seconds.
Emitter phaseComplete() {
    Emitter e;
    e.maxParticles = 300;
    e.duration = 2.5;
    e.angle = 90, e.angleVariance = 55;
    e.speed = 520, e.speedVariance = 180;
    // Thrown straight up at 520, a star peaks 260 points higher after 1 s, is back at its starting
    // height after 2 s and ends about 250 points below it at 2.4 s.
    e.gravityy = -520;
    e.particleLifespan = 2.4, e.particleLifespanVariance = 0.6;
    setRgba(e.start, 0.85, 0.6, 0.8, 1);
    // Each base plus its variance comes to exactly 1, so the colours vary widely without passing
    // full brightness: green, for one, runs from 0.2 to 1. The finish colour below is balanced the
    // same way.
    setRgba(e.startVar, 0.15, 0.4, 0.2, 0);
    setRgba(e.finish, 1, 0.85, 0.6, 0.2);
    setRgba(e.finishVar, 0, 0.15, 0.4, 0.1);
    e.startParticleSize = 40, e.startParticleSizeVariance = 14;
    e.finishParticleSize = 26, e.finishParticleSizeVariance = 10;
    e.sourcePositionVariancex = 384, e.sourcePositionVariancey = 420;
    e.rotationStartVariance = 180, e.rotationEnd = 360, e.rotationEndVariance = 270;
    e.texture = "particle_star.png";
    return e;
}

// The dress-up sparkle: a gentle endless ring of little twinkles around the item just put on.
Emitter dressupSparkle() {
    Emitter e;
    e.maxParticles = 40;
    e.emitterType = 1;
    e.angle = 90, e.angleVariance = 180;
    // In the radius type a twinkle starts 70 to 110 points from the centre and is drawn in to 10
    // over its life, turning about 84 degrees on the way (60 per second for 1.4 s). The default
    // speed plays no part.
    e.maxRadius = 90, e.maxRadiusVariance = 20, e.minRadius = 10;
    e.rotatePerSecond = 60, e.rotatePerSecondVariance = 20;
    e.particleLifespan = 1.4, e.particleLifespanVariance = 0.4;
    setRgba(e.start, 1, 0.95, 0.85, 1);
    setRgba(e.startVar, 0, 0.05, 0.15, 0);
    setRgba(e.finish, 1, 0.75, 0.9, 0);
    e.startParticleSize = 28, e.startParticleSizeVariance = 10;
    e.finishParticleSize = 8, e.finishParticleSizeVariance = 4;
    e.blendFuncDestination = 1;
    e.texture = "particle_twinkle.png";
    return e;
}

void addParticleTextures(AssetList& out) {
    // The size is passed twice because the textures are square.
    for (const Texture& t : kTextures) out.push_back({t.name, t.size, t.size, "particles", t.draw});
}

void addParticleFiles(DataFileList& out) {
    auto add = [&](const char* file, const char* config, Emitter (*make)()) {
        // Captures by value because the parameters are gone once add() returns; the pointers stay
        // valid since they refer to string literals. The definition is built, and any embedded
        // texture rendered, when the entry is called, not when it is listed.
        out.push_back({file, [=] { return plist(config, make()); }});
    };
    // In each row the config name is the file name without its extension; change the two together.
    add("new_bathshower_particle.plist", "new_bathshower_particle", handShower);
    add("shower1.plist", "shower1", salonShower);
    add("steam (4).plist", "steam (4)", steam);
    add("clean.plist", "clean", clean);
    add("PhaseCompleteParticle.plist", "PhaseCompleteParticle", phaseComplete);
    add("dreesup_particle.plist", "dreesup_particle", dressupSparkle);
}

// These objects are constructed at program start-up and take the two functions above, which
// nothing else here calls. kTextures holds only constants, so it is ready before any constructor
// runs.
Registrar textures(addParticleTextures);
DataRegistrar files(addParticleFiles);

}  // namespace
