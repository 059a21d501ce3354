/*
 * Turns PNG, JPEG and raw-pixel bytes into RGBA8 pictures and writes pictures back as PNG or JPEG.
 * Loading reads the file and hands its bytes to decode(), which picks a codec by the leading
 * bytes; a failed codec leaves an empty picture and a reason. Saving works on a straight-alpha
 * copy, encodes it wholly in memory and then replaces the file in one step. Both C libraries
 * report errors by longjmp to a setjmp in the codec function, so buffers are owned by its caller
 * and library structs are destroyed on both ways out.
 */
#include "render/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "render/native/RawPixels.h"
#endif

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace eng {

// The browser build decodes and encodes through the page (web/ImageCodecsWeb.cpp).
#ifndef __EMSCRIPTEN__
namespace {

constexpr unsigned kMaxSide = 16384;  // larger than any GL ES texture we could make

// The length test comes first so that eight bytes are there to compare; png_sig_cmp returns 0 on a
// match.
bool isPNG(const uint8_t* d, size_t n) { return n >= 8 && png_sig_cmp(d, 0, 8) == 0; }
bool isJPEG(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

// ---- PNG ---------------------------------------------------------------------

struct PngSource {
    // Borrowed from decodePNG's caller, which must keep the bytes alive until decoding ends.
    const uint8_t* data;
    // pos stays at or below size, because pngRead checks each request before it copies and
    // advances.
    size_t size, pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (src->pos + n > src->size) png_error(png, "truncated data");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

// libpng reports through longjmp; warnings (bad CRC on ancillary chunks etc.) are not fatal.
void pngWarning(png_structp, png_const_charp) {}
// libpng requires that an error handler does not return, hence the jump. The error pointer is the
// reason string when decoding and null when encoding, where the message is dropped.
void pngErrorFn(png_structp png, png_const_charp msg) {
    if (auto* why = static_cast<std::string*>(png_get_error_ptr(png))) *why = std::string("PNG: ") + msg;
    png_longjmp(png, 1);
}

// The buffers belong to the caller: locals changed between setjmp and longjmp are
// indeterminate afterwards, so nothing that matters lives in this frame.
bool decodePNG(const uint8_t* data, size_t size, Image& img, std::vector<png_bytep>& rows,
               std::string& why) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, pngErrorFn, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource src{data, size, 0};
    // png and info get their values before setjmp and are not reassigned until they are destroyed,
    // so they are still valid here after a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    png_set_user_limits(png, kMaxSide, kMaxSide);  // a corrupt header must not ask for gigabytes
    png_read_info(png, info);
    // The side limit alone would let through 16384 x 16384; this bounds the area too. 16384 x 1024
    // is exactly kMaxPixels and passes.
    if (size_t(png_get_image_width(png, info)) * png_get_image_height(png, info) > Image::kMaxPixels)
        png_error(png, "picture too large");
    // Normalise every PNG flavour (palette, grey, 16-bit, tRNS) to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Fills in opaque alpha only where the file has none; alpha from the file or from an expanded
    // tRNS chunk is kept.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // An interlaced file fills the same rows over several passes. png_read_image makes them all,
    // which is why it gets a table of every row at once.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // The buffer below is sized for four bytes a pixel, so any other row length has to stop here,
    // before libpng writes into it.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row layout");
    img.rgba.resize(size_t(w) * h * 4);
    rows.resize(h);
    // The row pointers point into img.rgba, which must not be resized again until reading is over.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = img.rgba.data() + size_t(y) * w * 4;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so a file cut off after its last row still fails, through
    // pngRead.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // The size is set last: until then the picture counts as empty(), whatever its buffer holds.
    img.width = int(w);
    img.height = int(h);
    return true;
}

// ---- JPEG --------------------------------------------------------------------

struct JpegError {
    jpeg_error_mgr mgr;  // first, so the library's pointer is ours too
    std::jmp_buf jump;
    std::string* why = nullptr;
};

// Replaces libjpeg's default handler, which would exit the process. The message is formatted
// before the jump, while cinfo is still intact.
void jpegErrorExit(j_common_ptr cinfo) {
    char msg[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, msg);
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    if (err->why) *err->why = std::string("JPEG: ") + msg;
    std::longjmp(err->jump, 1);
}
// Warnings about damaged data are dropped, and libjpeg goes on with what it can decode.
void jpegSilent(j_common_ptr, int) {}

bool decodeJPEG(const uint8_t* data, size_t size, std::vector<uint8_t>& rgb, int& width, int& height,
                std::string& why) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    err.why = &why;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilent;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Checked before start_decompress, which already allocates for the whole picture.
    if (size_t(cinfo.image_width) * cinfo.image_height > Image::kMaxPixels) {
        why = "JPEG: picture too large";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.mem->max_memory_to_use = 4 * Image::kMaxPixels;  // progressive files keep coefficients
    // CMYK files have no conversion to RGB in libjpeg, so starting them ends in jpegErrorExit.
    cinfo.out_color_space = JCS_RGB;  // greyscale and YCbCr alike
    jpeg_start_decompress(&cinfo);
    const size_t w = cinfo.output_width, h = cinfo.output_height;
    // Raised as a library error so that it takes the same cleanup path through setjmp as the
    // others.
    if (w > kMaxSide || h > kMaxSide) ERREXIT1(&cinfo, JERR_IMAGE_TOO_BIG, kMaxSide);
    rgb.resize(w * h * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the
        // row: at width 100, row 2 starts at byte 600.
        JSAMPROW row = rgb.data() + size_t(cinfo.output_scanline) * w * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    width = int(w);
    height = int(h);
    return true;
}

// Expects w * h * 3 bytes in rgb. JPEG has no alpha, so each pixel becomes opaque.
Image rgbToImage(const std::vector<uint8_t>& rgb, int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        std::memcpy(&img.rgba[i * 4], &rgb[i * 3], 3);
        img.rgba[i * 4 + 3] = 255;
    }
    return img;
}

}  // namespace
#endif

Image Image::load(const std::string& path) {
    std::string why;
    Image img = load(path, &why);
    if (img.empty()) log("Image: cannot load '%s' (%s)", path.c_str(), why.c_str());
    return img;
}

// On success `why` is left untouched, so the caller should test the picture and not the string.
Image Image::load(const std::string& path, std::string* why) {
    // A read that fails (a directory in the picture's place, an I/O error) is a reason, not an
    // exception: the game goes on without the picture.
    std::string bytes, reason;
    if (!FileUtils::readFile(path, bytes, &reason)) {
        if (why) *why = reason;
        return {};
    }
    return decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), why);
}

#ifndef __EMSCRIPTEN__
Image Image::decode(const uint8_t* data, size_t size, std::string* why) {
    std::string reason = "neither PNG nor JPEG";
    Image img;
    if (rawpixels::recognises(data, size)) {
        rawpixels::Picture p;
        if (rawpixels::decode(data, size, kMaxPixels, p, reason)) {
            img.width = p.width;
            img.height = p.height;
            // Only raw pixels can arrive already premultiplied; PNG and JPEG pictures keep the
            // default, false.
            img.premultiplied = p.premultiplied;
            img.rgba = std::move(p.rgba);
        }
    } else if (data && isPNG(data, size)) {
        std::vector<png_bytep> rows;
        if (!decodePNG(data, size, img, rows, reason)) img = Image{};
    } else if (data && isJPEG(data, size)) {
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        if (decodeJPEG(data, size, rgb, w, h, reason)) img = rgbToImage(rgb, w, h);
    }
    if (img.empty() && why) *why = reason;
    return img;
}
#endif

// The flag makes a second call harmless; without it the colours would darken again. Adding 127
// rounds to nearest: colour 200 at alpha 128 gives (25600 + 127) / 255 = 100.
void Image::premultiply() {
    if (premultiplied) return;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * a + 127) / 255);
    }
    premultiplied = true;
}

// Does not restore every value exactly: the 100 that premultiply() made from 200 at alpha 128
// comes back as (25500 + 64) / 128 = 199.
void Image::unpremultiply() {
    if (!premultiplied) return;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        // Alpha 0 would divide by zero and has no colour to recover; alpha 255 changes nothing.
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) {
            // A colour above its alpha would overflow a byte, so it is clamped: 200 at alpha 100
            // gives 510, stored as 255.
            unsigned v = (rgba[i + c] * 255u + a / 2) / a;
            rgba[i + c] = uint8_t(v > 255 ? 255 : v);
        }
    }
    premultiplied = false;
}

#ifndef __EMSCRIPTEN__
namespace {

void pngAppend(png_structp png, png_bytep data, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
void pngNoFlush(png_structp) {}

// The whole file in memory, so that it reaches the disk in one atomic write. As with decoding,
// what must outlive a longjmp belongs to the caller.
bool encodePNG(const Image& straight, bool withAlpha, std::vector<uint8_t>& row, std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngErrorFn, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const int channels = withAlpha ? 4 : 3;
    // One packed output row, reused for each line. It is sized before setjmp, so no resize happens
    // in the stretch a longjmp can cut short.
    row.resize(size_t(straight.width) * size_t(channels));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // After an error `out` may hold part of a file; the false result keeps writePicture from
    // storing it.
    png_set_write_fn(png, &out, pngAppend, pngNoFlush);
    png_set_IHDR(png, info, png_uint_32(straight.width), png_uint_32(straight.height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < straight.height; ++y) {
        const uint8_t* src = straight.pixel(0, y);
        for (int x = 0; x < straight.width; ++x)
            std::memcpy(&row[size_t(x) * size_t(channels)], src + size_t(x) * 4, size_t(channels));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct JpegOut {
    unsigned char* data = nullptr;  // malloc'd by libjpeg
    unsigned long size = 0;
    std::vector<uint8_t> row;
};

bool encodeJPEG(const Image& straight, int quality, JpegOut& out) {
    jpeg_compress_struct cinfo;
    JpegError err;
    // err.why stays null here, so an encoding error reaches the log without libjpeg's message.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilent;
    out.row.resize(size_t(straight.width) * 3);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out.data, &out.size);
    cinfo.image_width = JDIMENSION(straight.width);
    cinfo.image_height = JDIMENSION(straight.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; they also reset the
    // quantisation tables, so the quality has to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* src = straight.pixel(0, int(cinfo.next_scanline));
        for (int x = 0; x < straight.width; ++x) std::memcpy(&out.row[size_t(x) * 3], src + size_t(x) * 4, 3);
        JSAMPROW r = out.row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    // Writes out what is still buffered and stores the final address and length in out.data and
    // out.size.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// A picture replaces its file whole or not at all: a kill, a full disk or a failed write
// leaves the old picture, and a symbolic link in the picture's place is replaced, not followed.
bool writePicture(const std::string& path, const std::string& bytes, bool encoded) {
    if (encoded && FileUtils::writeFileAtomic(path, bytes)) return true;
    log("Image: cannot write '%s'", path.c_str());
    return false;
}

}  // namespace

// Without alpha the straight colours are written as they are, not blended onto a background, so
// transparent pixels show whatever colour they carry.
bool Image::savePNG(const std::string& path, bool withAlpha) const {
    if (empty()) return false;
    Image straight = *this;
    straight.unpremultiply();  // files hold straight alpha
    std::vector<uint8_t> row;
    std::string bytes;
    const bool encoded = encodePNG(straight, withAlpha, row, bytes);
    return writePicture(path, bytes, encoded);
}

// The method is const and unpremultiply() works in place, hence the full copy. Alpha is dropped,
// as in savePNG without alpha.
bool Image::saveJPEG(const std::string& path, int quality) const {
    if (empty()) return false;
    Image straight = *this;
    straight.unpremultiply();
    JpegOut out;
    const bool encoded = encodeJPEG(straight, quality, out);
    const std::string bytes = out.data ? std::string(reinterpret_cast<const char*>(out.data), out.size) : "";
    std::free(out.data);
    return writePicture(path, bytes, encoded);
}

#endif

}  // namespace eng
