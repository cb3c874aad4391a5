/*
 * Records the LCD as a run of distinct pictures and encodes them with giflib into an in-memory
 * animated GIF. Take stores a picture only when it differs from the last and notes the 100 ms slot
 * it fell in. Frames turns those notes into timed frames. Gif passes the frames to GifWriter,
 * which writes the first one whole and each later one as its changed rectangle, with unchanged
 * pixels left transparent over the frame before.
 */
#include "scenario/lcd_movie.h"

#include <gif_lib.h>

#include <algorithm>

#include "graphics/lcd.h"

namespace {

// Put writes this colour map index for pixels unchanged since the last frame; because frames are
// never disposed, the earlier frame shows through.
constexpr int Transparent = 255;     // past the palette: the LCD never shows it
constexpr int64_t LongestDelay = 65535;  // hundredths a GIF frame can hold

struct Rect {
    int left, top, right, bottom;  // inclusive, in LCD pixels
};

// Values past the palette show black, as on the panel.
uint8_t Shown(uint8_t value) { return value < LcdPaletteSize ? value : 0; }

std::vector<uint8_t> LcdNow() {
    std::vector<uint8_t> picture(LcdBuffer, LcdBuffer + LcdWidth * LcdHeight);
    std::transform(picture.begin(), picture.end(), picture.begin(), Shown);
    return picture;
}

// The giflib output callback: it appends each block to the vector given to EGifOpen and reports
// all of it as written.
int WriteToVector(GifFileType* gif, const GifByteType* bytes, int length) {
    auto& out = *static_cast<std::vector<uint8_t>*>(gif->UserData);
    out.insert(out.end(), bytes, bytes + length);
    return length;
}

class GifWriter {
  public:
    // GIF89 is needed for the extensions below. The 256-entry map holds the LCD palette first and
    // black after it, because colours starts zeroed.
    GifWriter(std::vector<uint8_t>& out, int scale) : scale_(scale) {
        int error = 0;
        gif_ = EGifOpen(&out, WriteToVector, &error);
        EGifSetGifVersion(gif_, true);
        GifColorType colours[256] = {};
        for (int i = 0; i < LcdPaletteSize; ++i)
            colours[i] = {LcdPalette[i].r, LcdPalette[i].g, LcdPalette[i].b};
        ColorMapObject* map = GifMakeMapObject(256, colours);
        EGifPutScreenDesc(gif_, LcdWidth * scale, LcdHeight * scale, 8, 0, map);
        GifFreeMapObject(map);
        // The Netscape extension: loop for ever.
        static const GifByteType loop[] = {1, 0, 0};
        EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0");
        EGifPutExtensionBlock(gif_, sizeof loop, loop);
        EGifPutExtensionTrailer(gif_);
    }
    ~GifWriter() {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // The pixels of picture within rect; those equal in before (when given) are transparent.
    void Put(const std::vector<uint8_t>& picture, const std::vector<uint8_t>* before, Rect rect, int64_t hundredths) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.DelayTime = int(hundredths);
        control.TransparentColor = before ? Transparent : NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension);

        // Each LCD pixel becomes a scale x scale block: x 3..4 at scale 2 gives width 4, placed at
        // x 6, and each row is written scale_ times.
        const int width = (rect.right - rect.left + 1) * scale_;
        EGifPutImageDesc(gif_, rect.left * scale_, rect.top * scale_, width, (rect.bottom - rect.top + 1) * scale_,
                         false, nullptr);
        std::vector<GifPixelType> line(static_cast<size_t>(width));
        for (int y = rect.top; y <= rect.bottom; ++y) {
            for (int x = rect.left; x <= rect.right; ++x) {
                const size_t i = size_t(y) * LcdWidth + x;
                const uint8_t value = before && (*before)[i] == picture[i] ? Transparent : picture[i];
                std::fill_n(line.begin() + (x - rect.left) * scale_, scale_, value);
            }
            for (int k = 0; k < scale_; ++k) EGifPutLine(gif_, line.data(), width);
        }
    }

  private:
    GifFileType* gif_;
    int scale_;
};

// The smallest rectangle holding every pixel that differs; pictures differ somewhere.
Rect Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Starts inverted so that the first differing pixel sets all four sides. Gif calls it only
    // between consecutive frames, which Frames never lets be equal.
    Rect r{LcdWidth, LcdHeight, -1, -1};
    for (int y = 0; y < LcdHeight; ++y)
        for (int x = 0; x < LcdWidth; ++x)
            if (a[size_t(y) * LcdWidth + x] != b[size_t(y) * LcdWidth + x]) {
                r.left = std::min(r.left, x), r.right = std::max(r.right, x);
                r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
            }
    return r;
}

}  // namespace

LcdMovie::LcdMovie(int scale) : scale_(scale) {
    pictures_.push_back(LcdNow());
    taken_.push_back({0, 0});
}

// The slot moves before the note, so a clock event's picture opens the new slot; an unchanged LCD
// reuses the last index.
void LcdMovie::Take(bool clockEvent) {
    if (clockEvent) ++slot_;
    std::vector<uint8_t> now = LcdNow();
    if (now != pictures_.back()) pictures_.push_back(std::move(now));
    taken_.push_back({slot_, pictures_.size() - 1});
}

// Each slot's 100 ms split evenly among the pictures taken in it (the first ones getting
// the hundredths left over), then runs of the same picture joined.
std::vector<LcdMovie::Frame> LcdMovie::Frames() const {
    std::vector<Frame> frames;
    // Slot slot_ is still open, so its notes are skipped. Example: notes in slots 0,1,1,1,2 with
    // slot_ 2 give slot 0 ten hundredths and slot 1 four, three and three, before joining.
    for (size_t first = 0; first < taken_.size() && taken_[first].slot < slot_;) {
        size_t end = first;
        while (end < taken_.size() && taken_[end].slot == taken_[first].slot) ++end;
        const int count = int(end - first);
        for (int j = 0; j < count; ++j) {
            const int hundredths = SlotHundredths / count + (j < SlotHundredths % count ? 1 : 0);
            const size_t picture = taken_[first + j].picture;
            // Past ten pictures in a slot, some get zero and vanish; comparing contents rather
            // than indices merges alike pictures on either side of a vanished one.
            if (hundredths == 0) continue;
            if (!frames.empty() && pictures_[frames.back().picture] == pictures_[picture])
                frames.back().hundredths += hundredths;
            else frames.push_back({picture, hundredths});
        }
        first = end;
    }
    return frames;
}

std::vector<uint8_t> LcdMovie::Gif() const {
    std::vector<uint8_t> bytes;
    {
        // The writer has its own block so that its destructor closes the GIF and writes its end
        // before bytes is returned.
        GifWriter writer(bytes, scale_);
        const std::vector<uint8_t>* before = nullptr;
        for (const Frame& frame : Frames()) {
            const std::vector<uint8_t>& picture = pictures_[frame.picture];
            const int64_t first = std::min(frame.hundredths, LongestDelay);
            // The first frame has no before, so it is the whole screen with nothing transparent.
            writer.Put(picture, before, before ? Changed(*before, picture) : Rect{0, 0, LcdWidth - 1, LcdHeight - 1},
                       first);
            // Longer than one delay holds: the rest in frames that change nothing.
            for (int64_t rest = frame.hundredths - first; rest > 0; rest -= LongestDelay)
                writer.Put(picture, &picture, Rect{0, 0, 0, 0}, std::min(rest, LongestDelay));
            before = &picture;
        }
    }
    return bytes;
}
