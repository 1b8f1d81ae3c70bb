/*
 * Draws the demo company logo and wraps it as a complete 24-bit BMP file in memory. pixel picks
 * each colour from a few shapes, and demoLogo writes the 14-byte file header, the 40-byte info
 * header and then every row.
 */
#include <cmath>

#include "demo_data.h"

namespace suite {
namespace {

struct Rgb {
    unsigned char r, g, b;
};

void putLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A yellow sun over a green hill on blue, beside three white bars that stand for the name.
Rgb pixel(int x, int y) {
    const Rgb sky{24, 58, 140};
    const Rgb sun{250, 200, 40};
    const Rgb hill{40, 150, 70};
    const Rgb white{255, 255, 255};
    const double dx = x - 26.0;
    const double dy = y - 20.0;
    // The hill is tested first, so it covers the lower part of the sun. Its edge, 30 + 6·cos(x/9),
    // runs between rows 24 and 36, which crosses the sun's lowest row, 32. The test x < 56 keeps
    // the hill left of the bars.
    if (y > 30 + 6 * std::cos(x / 9.0) && x < 56) {
        return hill;
    }
    if (dx * dx + dy * dy <= 12.0 * 12.0) {
        return sun;
    }
    const bool bar = (y >= 10 && y < 16 && x >= 64 && x < 112) ||
                     (y >= 21 && y < 27 && x >= 64 && x < 100) ||
                     (y >= 32 && y < 38 && x >= 64 && x < 106);
    return bar ? white : sky;
}

}  // namespace

QByteArray demoLogo() {
    constexpr int kWidth = 120;
    constexpr int kHeight = 48;
    // Each row is padded to a multiple of four bytes. A width of 120 gives 120 × 3 = 360 bytes,
    // which needs no padding; a width of 121 would give 363, rounded up to 364.
    constexpr int kRowBytes = (kWidth * 3 + 3) / 4 * 4;
    constexpr int kHeaderBytes = 14 + 40;
    constexpr int kPixelBytes = kRowBytes * kHeight;

    QByteArray bmp;
    bmp.reserve(kHeaderBytes + kPixelBytes);
    // BITMAPFILEHEADER
    bmp.append("BM");
    putLittleEndian(bmp, kHeaderBytes + kPixelBytes, 4);
    putLittleEndian(bmp, 0, 4);
    putLittleEndian(bmp, kHeaderBytes, 4);
    // BITMAPINFOHEADER: 24 bits, no compression, 2835 pixels per metre (72 dpi)
    putLittleEndian(bmp, 40, 4);
    putLittleEndian(bmp, kWidth, 4);
    putLittleEndian(bmp, kHeight, 4);
    putLittleEndian(bmp, 1, 2);
    putLittleEndian(bmp, 24, 2);
    putLittleEndian(bmp, 0, 4);
    putLittleEndian(bmp, kPixelBytes, 4);
    putLittleEndian(bmp, 2835, 4);
    putLittleEndian(bmp, 2835, 4);
    putLittleEndian(bmp, 0, 4);
    putLittleEndian(bmp, 0, 4);
    // Rows bottom-up, blue-green-red, each padded to four bytes.
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = pixel(x, y);
            bmp.append(static_cast<char>(p.b));
            bmp.append(static_cast<char>(p.g));
            bmp.append(static_cast<char>(p.r));
        }
        bmp.append(QByteArray(kRowBytes - kWidth * 3, '\0'));
    }
    return bmp;
}

}  // namespace suite
