#include "graphics/lcd_frame.h"

#include <cstring>

#include "graphics/lcd.h"

uint8_t LcdFrameReuse = 1;

namespace {

// More calls and text than any screen draws; a frame that overflows is drawn at once
// and not repeated.
constexpr int FrameCalls = 512;
constexpr int FrameText = 2048;

struct Frame {
    LcdCall calls[FrameCalls];
    char text[FrameText];
    int count;
    int textUsed;
    bool complete;  // every call of the frame is recorded
};

// The frame being recorded and the one before it, in turn.
Frame Frames[2];
int Current;
bool FrameOpen;
// Nothing of this frame is drawn yet: the buffer still holds the previous frame, whose
// calls so far this one has repeated.
bool Repeating;
// The previous frame is whole, started with a clear and nothing has drawn since.
bool PreviousRepeatable;

// The buffer after the first SavedCalls calls of the previous frame (0: none saved).
// A frame whose changes come late (the needle after the arc) starts again from here.
uint8_t Saved[LcdWidth * LcdHeight];
int SavedCalls;

void Replay(const LcdCall& call, const char* text) {
    switch (call.op) {
        case LcdOpClear: LcdDraw::Clear(); break;
        case LcdOpPixel: LcdDraw::Pixel(call.a, call.b, call.colour); break;
        case LcdOpLine: LcdDraw::Line(call.a, call.b, call.c, call.d, call.colour); break;
        case LcdOpThickLine: LcdDraw::ThickLine(call.a, call.b, call.c, call.d, call.colour); break;
        case LcdOpHLine: LcdDraw::HLine(call.a, call.b, call.c, call.colour); break;
        case LcdOpVLine: LcdDraw::VLine(call.a, call.b, call.c, call.colour); break;
        case LcdOpRect: LcdDraw::Rect(call.a, call.b, call.c, call.d, call.colour); break;
        case LcdOpFillRect: LcdDraw::FillRect(call.a, call.b, call.c, call.d, call.colour); break;
        case LcdOpString:
            LcdDraw::String(call.a, call.b, text + call.text, call.font, call.align, call.colour);
            break;
        case LcdOpImage: LcdDraw::Image(call.a, call.b, call.image); break;
        case LcdOpArc: LcdDraw::Arc(call.a, call.b, uint16_t(call.c), call.d, call.e, call.colour); break;
        case LcdOpBand:
        case LcdOpBandMirrored:
            LcdDraw::Band(call.a, call.b, uint16_t(call.c), uint16_t(call.d), call.e, call.f, call.colour,
                          call.op == LcdOpBandMirrored);
            break;
        default: break;
    }
}

// The frame's first `calls` calls, the same as the previous frame's, are now drawn into
// the buffer, which holds the previous frame: from the saved picture when it covers no
// more than they do, else from the start.
void StopRepeating(int calls) {
    Repeating = false;
    const Frame& frame = Frames[Current];
    int from = 0;
    if (SavedCalls > 0 && SavedCalls <= calls) {
        std::memcpy(LcdBuffer, Saved, sizeof Saved);
        from = SavedCalls;
    }
    for (int i = from; i < calls; ++i) Replay(frame.calls[i], frame.text);
    // Saving only pays when more than the clear comes before the change.
    if (calls <= 1) {
        SavedCalls = 0;
    } else if (calls != SavedCalls) {
        std::memcpy(Saved, LcdBuffer, sizeof Saved);
        SavedCalls = calls;
    }
}

}  // namespace

void LcdForgetFrames() {
    // Within a frame: what was recorded so far is drawn now, and the frame is not repeated.
    if (FrameOpen) {
        if (Repeating) StopRepeating(Frames[Current].count);
        Frames[Current].complete = false;
    }
    PreviousRepeatable = false;
    SavedCalls = 0;
}

bool LcdRecorded(LcdCall call, const char* text) {
    if (!FrameOpen) {
        LcdForgetFrames();
        return false;
    }
    Frame& frame = Frames[Current];
    if (!frame.complete) return false;
    const int length = text ? int(std::strlen(text)) : 0;
    if (frame.count == FrameCalls || (text && frame.textUsed + length + 1 > FrameText)) {
        frame.complete = false;
        if (Repeating) StopRepeating(frame.count);
        return false;
    }
    if (text) {
        call.text = uint16_t(frame.textUsed);
        call.length = uint16_t(length);
        std::memcpy(frame.text + frame.textUsed, text, size_t(length) + 1);
        frame.textUsed += length + 1;
    }
    const int index = frame.count++;
    frame.calls[index] = call;
    if (!Repeating) return false;
    // Equal calls so far put a string at the same place in both text stores.
    const Frame& previous = Frames[Current ^ 1];
    if (index < previous.count && previous.calls[index] == call &&
        (!text || std::memcmp(previous.text + call.text, text, size_t(length)) == 0))
        return true;
    StopRepeating(index);
    return false;
}

void LcdBeginFrame() {
    Frame& frame = Frames[Current];
    frame.count = 0;
    frame.textUsed = 0;
    frame.complete = true;
    FrameOpen = true;
    Repeating = PreviousRepeatable && LcdFrameReuse;
    if (!Repeating) SavedCalls = 0;
}

void LcdEndFrame() {
    Frame& frame = Frames[Current];
    // A frame that stopped short of the previous one has drawn nothing yet.
    if (Repeating && frame.count != Frames[Current ^ 1].count) StopRepeating(frame.count);
    Repeating = false;
    FrameOpen = false;
    PreviousRepeatable = frame.complete && frame.count > 0 && frame.calls[0].op == LcdOpClear;
    if (!PreviousRepeatable) SavedCalls = 0;
    Current ^= 1;
}
